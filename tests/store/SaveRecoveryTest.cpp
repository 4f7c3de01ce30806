#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <thread>

#include "core/text/AesTools.h"
#include "core/time/TimeTool.h"
#include "engine/Log.h"
#include "engine/files/Files.h"
#include "engine/scene/Time.h"
#include "store/DataManagerTest.h"
#include "support/store/SaveFixture.h"

using namespace GameLogic;
using namespace testing;
using Engine::PlayerPrefs;
using Engine::Files::Step;

namespace {

using SaveRecoveryTest = SaveFixture;

TEST_F(SaveRecoveryTest, ADamagedSaveIsMovedAsideAndNeverOverAnEarlierOne) {
    const std::vector<std::string> damaged = {"", Golden("bytes").substr(0, 1000),
                                              AesTools::EncryptString("{\"a\":")};
    for (const auto& bytes : damaged) {
        RestartWith(bytes);
        EXPECT_TRUE(SqlManager::IsNewPlayer());
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("PlayerData.bytes.damaged-")));
        AddItem();
    }
    // Each start that finds the name of the same second taken counts on from it.
    for (const auto& [bytes, end] : {std::pair{damaged[0], ""}, {damaged[1], "-2"}, {damaged[2], "-3"}}) {
        EXPECT_EQ(Engine::Files::Read(SaveFile(".damaged-" + Stamp() + end)), bytes);
    }
}

TEST_F(SaveRecoveryTest, TheSpareOfADamagedOrMissingSaveIsOpenedIfItSignsInAndIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    using Files = std::map<std::string, std::string>;
    const auto damaged = AesTools::EncryptString("{\"a\":");
    const auto good = Golden("bytes");
    const auto& data = environment.dataFolder;
    const auto backup = data / "backup" / "PlayerData.bytes";
    const auto write = [](const fs::path& file, std::string_view bytes) {
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    };
    // The names of the save in a folder, with `<secs>` for the time that the start gave, and what lies at
    // each: the damaged save, the spare's bytes, a save written since, a link, or no file (a pipe, a folder).
    const std::string save = "PlayerData.bytes", tmp = "PlayerData.bytes.tmp";
    const std::string aside = "PlayerData.bytes.damaged-<secs>", asideSpare = aside + ".spare";
    const auto filesIn = [&](const fs::path& place, const std::string& spare, const std::string& stamped) {
        Files files;
        for (const auto& entry : fs::directory_iterator(place)) {
            auto name = entry.path().filename().string();
            if (!name.starts_with("PlayerData")) continue;
            const auto bytes = fs::is_regular_file(fs::symlink_status(entry.path()))
                                   ? Engine::Files::Read(entry.path())
                                   : std::nullopt;
            if (name.starts_with(stamped)) name = aside + name.substr(stamped.size());
            files[name] = entry.is_symlink() ? "link"
                          : !bytes           ? "no file"
                          : bytes == damaged ? "damaged"
                          : bytes == spare   ? "spare"
                                             : "save";
        }
        return files;
    };
    // Each makes the spare, and returns its bytes.
    using Make = std::function<std::string(const fs::path& spare)>;
    const Make none = [](const fs::path&) { return std::string(); };
    const auto plain = [&](std::string bytes) -> Make {
        return [&write, bytes](const fs::path& spare) {
            write(spare, bytes);
            return bytes;
        };
    };
    const Make hardLinked = [&](const fs::path& spare) {
        write(backup, good);
        fs::create_hard_link(backup, spare);
        return good;
    };
    const Make linked = [&](const fs::path& spare) {
        write(backup, good);
        fs::create_symlink(backup, spare);
        return good;
    };
    const Make pipe = [](const fs::path& spare) {
        ::mkfifo(spare.c_str(), 0600);
        return std::string();
    };
    const Make aFolder = [&](const fs::path& spare) {
        write(spare / "PlayerData.bytes", good);
        return std::string();
    };
    const auto undecryptable = plain("not a save");
    const auto halfWritten = plain(good.substr(0, good.size() / 2));
    const auto withoutAnAccount = plain(AesTools::EncryptString(
        R"({"GameLogic.DB_Item": {"data": [{"config_id": 1, "count": 1, "role_guid": 1, "guid": 1}]}})"));
    const auto withoutARole =
        plain(AesTools::EncryptString(R"({"GameLogic.DB_User": {"data": [{"guid": 1}]}})"));

    struct Row {
        const char* what;
        bool isSaveDamaged;  // or else there is none
        Make make;
        bool opens;
        Files afterStart;
        Files afterThreeSaves;
    };
    const std::vector<Row> rows = {
        {"damaged, no spare",
         true,
         none,
         false,
         {{aside, "damaged"}},
         {{aside, "damaged"}, {save, "save"}, {tmp, "save"}}},
        {"damaged, good",
         true,
         plain(good),
         true,
         {{aside, "damaged"}, {save, "spare"}},
         {{aside, "damaged"}, {save, "save"}, {tmp, "save"}}},
        {"damaged, good and a backup's hard link",
         true,
         hardLinked,
         true,
         {{aside, "damaged"}, {save, "spare"}},
         {{aside, "damaged"}, {save, "save"}, {tmp, "save"}}},
        {"damaged, undecryptable",
         true,
         undecryptable,
         false,
         {{aside, "damaged"}, {asideSpare, "spare"}},
         {{aside, "damaged"}, {asideSpare, "spare"}, {save, "save"}, {tmp, "save"}}},
        {"damaged, half written",
         true,
         halfWritten,
         false,
         {{aside, "damaged"}, {asideSpare, "spare"}},
         {{aside, "damaged"}, {asideSpare, "spare"}, {save, "save"}, {tmp, "save"}}},
        {"damaged, without an account",
         true,
         withoutAnAccount,
         false,
         {{aside, "damaged"}, {asideSpare, "spare"}},
         {{aside, "damaged"}, {asideSpare, "spare"}, {save, "save"}, {tmp, "save"}}},
        {"damaged, a link to a good copy",
         true,
         linked,
         false,
         {{aside, "damaged"}, {tmp, "link"}},
         {{aside, "damaged"}, {save, "save"}, {tmp, "save"}}},
        {"damaged, a pipe",
         true,
         pipe,
         false,
         {{aside, "damaged"}, {tmp, "no file"}},
         {{aside, "damaged"}, {save, "save"}, {tmp, "save"}}},
        // A folder stays, and each save goes through a fresh name beside it.
        {"damaged, a folder",
         true,
         aFolder,
         false,
         {{aside, "damaged"}, {tmp, "no file"}},
         {{aside, "damaged"}, {save, "save"}, {tmp, "no file"}}},
        // Left where it is until the player chooses to go on from it.
        {"missing, good", false, plain(good), true, {{tmp, "spare"}}, {{save, "save"}, {tmp, "save"}}},
        // A spare left alone that cannot be opened is the writer's, as ever.
        {"missing, undecryptable",
         false,
         undecryptable,
         false,
         {{tmp, "spare"}},
         {{save, "save"}, {tmp, "save"}}},
        {"missing, half written",
         false,
         halfWritten,
         false,
         {{tmp, "spare"}},
         {{save, "save"}, {tmp, "save"}}},
        {"missing, without a role",
         false,
         withoutARole,
         false,
         {{tmp, "spare"}},
         {{save, "save"}, {tmp, "save"}}},
        {"missing, a link to a good copy",
         false,
         linked,
         false,
         {{tmp, "link"}},
         {{save, "save"}, {tmp, "save"}}},
        {"missing, a pipe", false, pipe, false, {{tmp, "no file"}}, {{save, "save"}, {tmp, "save"}}},
    };
    for (const bool isLinked : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(fmt::format("{}, {}", isLinked ? "linked" : "plain", row.what));
            PlayerPrefs::SetInt("BgmState", 1);
            StopServices();
            for (const auto& entry : fs::directory_iterator(data)) {
                const auto name = entry.path().filename().string();
                if (name.starts_with("PlayerData") || name == "synced" || name == "backup")
                    fs::remove_all(entry.path());
            }
            // A save linked into a synced folder has its spare beside the file behind the link, and a link
            // that leads nowhere is no save.
            const auto home = isLinked ? data / "synced" : data;
            fs::create_directories(home);
            if (row.isSaveDamaged) write(home / "PlayerData.bytes", damaged);
            if (isLinked) fs::create_symlink(home / "PlayerData.bytes", SaveFile());
            const auto spare = row.make(home / "PlayerData.bytes.tmp");
            const auto stamped = "PlayerData.bytes.damaged-" + Stamp();
            const auto onlyTheLink = Files{{save, "link"}};

            StartServices();
            EXPECT_EQ(SqlManager::IsNewPlayer(), !row.opens);
            EXPECT_EQ(PlayerPrefs::HasKey("BgmState"), row.opens);
            const auto kind = !row.isSaveDamaged                    ? KindIndex<Recovered::LoneSpareFound>()
                              : row.opens                           ? KindIndex<Recovered::SpareOpened>()
                              : row.afterStart.contains(asideSpare) ? KindIndex<Recovered::BothSetAside>()
                                                                    : KindIndex<Recovered::DamagedSetAside>();
            const auto recovery = SqlManager::TakeRecovery();
            EXPECT_EQ(recovery.has_value(), row.isSaveDamaged || row.opens);
            if (recovery) {
                EXPECT_EQ(recovery->index(), kind);
                EXPECT_EQ(DamagedOf(*recovery).empty(), !row.isSaveDamaged);
            }
            const auto errors = log.TakeErrors();
            if (row.isSaveDamaged) {
                EXPECT_THAT(errors, Contains(HasSubstr(stamped)));
            } else if (row.opens) {
                EXPECT_THAT(errors, Contains(HasSubstr("There is no save")));
            }
            EXPECT_EQ(filesIn(home, spare, stamped), row.afterStart);
            if (isLinked) {
                EXPECT_EQ(filesIn(data, spare, stamped), onlyTheLink);
            }

            EXPECT_EQ(SqlManager::IsAskingAboutLoneSpare(), !row.isSaveDamaged && row.opens);
            if (SqlManager::IsAskingAboutLoneSpare()) {
                EXPECT_TRUE(IsOutcome<SqlManager::WentOn::InPlace>(SqlManager::GoOnFromLoneSpare()));
                EXPECT_EQ(filesIn(home, spare, stamped), Files({{save, "spare"}}));
            }
            if (!row.opens) AddPlayer();
            const auto items = SqlManager::Select<DB_Item>().size();
            AddItem();
            RunFrame();
            // The good copy is still beside the first save that follows it.
            if (row.opens) {
                EXPECT_EQ(filesIn(home, spare, stamped)[tmp], "spare");
            }
            AddItem();
            RunFrame();
            AddItem();
            RunFrame();
            EXPECT_EQ(ItemsOnDisk(), items + 3);
            EXPECT_EQ(filesIn(home, spare, stamped), row.afterThreeSaves);
            if (isLinked) {
                EXPECT_EQ(filesIn(data, spare, stamped), onlyTheLink);
            }
            if (fs::exists(backup)) {
                EXPECT_EQ(Engine::Files::Read(backup), good);
            }
        }
    }
}

/// A spare found where the save is missing stays as it is until the player chooses, whatever falls due or
/// however the game ends meanwhile. Going on puts it in the save's place, but never over a save that arrived
/// meanwhile, and goes on in memory where it cannot be renamed; starting over keeps it under a name of its
/// own, which no later save touches.
TEST_F(SaveRecoveryTest, ALoneSpareWaitsForThePlayersChoiceAndIsNeverLost) {
    namespace fs = std::filesystem;
    using WentOn = SqlManager::WentOn;
    /// Refuses the renames of the spare with an error number, and every step of a save too if
    /// `isFolderReadOnly`.
    struct RefusedRename : Engine::Files::Interceptor {
        RefusedRename(int refusal, bool isReadOnly) : error(refusal), isFolderReadOnly(isReadOnly) {}
        int Before(Step step, const fs::path& path) override {
            if (isFolderReadOnly && step != Step::Open) return error;
            return step == Step::Rename && path.extension() == ".tmp" ? error : 0;
        }
        int error;
        bool isFolderReadOnly;
    };
    AddPlayer();
    RunFrame();
    const auto arrived = Engine::Files::Read(SaveFile()).value();
    const auto spare = Golden("bytes");
    const auto roleName = [] { return SqlManager::SelectOne<DB_Role>().value().name.value_or(""); };
    const auto spareRole = [&] {
        RestartWith(spare);
        return roleName();
    }();
    ASSERT_NE(spareRole, "林远");

    enum class Choice { GoOn, StartOver };
    struct Row {
        const char* what;
        Choice choice;
        const std::string* arriving;  // what arrives at the save's name while the player is asked
        int renameError;
        bool isFolderReadOnly;
        std::size_t outcome;
        const char* role;  // or else a new player
        std::map<std::string, std::string> files;
    };
    const std::string save = "PlayerData.bytes", tmp = "PlayerData.bytes.tmp", kept = "kept", aside = "aside";
    const auto damaged = AesTools::EncryptString("{\"a\":");
    const std::vector<Row> rows = {
        {"go on",
         Choice::GoOn,
         nullptr,
         0,
         false,
         OutcomeIndex<WentOn::InPlace>(),
         "spare",
         {{save, "spare"}}},
        {"go on after a save arrived",
         Choice::GoOn,
         &arrived,
         0,
         false,
         OutcomeIndex<WentOn::SaveArrived>(),
         "林远",
         {{save, "arrived"}, {kept, "spare"}}},
        {"go on after a damaged save arrived",
         Choice::GoOn,
         &damaged,
         0,
         false,
         OutcomeIndex<WentOn::SaveArrived>(),
         "spare",
         {{save, "spare"}, {aside, "damaged"}}},
        {"go on in a read-only folder",
         Choice::GoOn,
         nullptr,
         EROFS,
         true,
         OutcomeIndex<WentOn::InMemory>(),
         "spare",
         {{tmp, "spare"}}},
        {"go on beside an immutable spare",
         Choice::GoOn,
         nullptr,
         EPERM,
         false,
         OutcomeIndex<WentOn::InMemory>(),
         "spare",
         {{tmp, "spare"}}},
        {"start over",
         Choice::StartOver,
         nullptr,
         0,
         false,
         OutcomeIndex<WentOn::StartedOver>(),
         nullptr,
         {{kept, "spare"}}},
        // Kept by a copy of the bytes that the game read.
        {"start over beside an immutable spare",
         Choice::StartOver,
         nullptr,
         EPERM,
         false,
         OutcomeIndex<WentOn::StartedOver>(),
         nullptr,
         {{tmp, "spare"}, {kept, "spare"}}},
        // Neither renamed nor copied: the game does not start over, and says so.
        {"start over in a read-only folder",
         Choice::StartOver,
         nullptr,
         EROFS,
         true,
         OutcomeIndex<WentOn::InMemory>(),
         "spare",
         {{tmp, "spare"}}},
    };
    const auto filesNow = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(environment.dataFolder)) {
            auto name = entry.path().filename().string();
            if (!name.starts_with("PlayerData")) continue;
            if (name.starts_with("PlayerData.bytes.kept-")) name = kept;
            if (name.starts_with("PlayerData.bytes.damaged-")) name = aside;
            const auto bytes = Engine::Files::Read(entry.path());
            files[name] = bytes == spare     ? "spare"
                          : bytes == arrived ? "arrived"
                          : bytes == damaged ? "damaged"
                                             : "save";
        }
        return files;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        PlayerPrefs::SetInt("BgmState", 1);
        StopServices();
        RemoveSaveFiles();
        std::ofstream(SaveFile(".tmp"), std::ios::binary) << spare;
        StartServices();
        ASSERT_TRUE(SqlManager::IsAskingAboutLoneSpare());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("There is no save")));

        // Nothing is written before the choice: neither a save that falls due nor the exit's.
        AddItem();
        RunFrame();
        SqlManager::WriteWhatIsDue();
        Restart();
        log.TakeErrors();
        const auto asked = SqlManager::TakeRecovery();
        ASSERT_TRUE(asked.has_value());
        const auto* const question = std::get_if<Recovered::LoneSpareFound>(&*asked);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->spare, SaveFile(".tmp"));
        EXPECT_THAT(question->keptAs.filename().string(), StartsWith("PlayerData.bytes.kept-"));
        EXPECT_EQ(filesNow(), (std::map<std::string, std::string>{{tmp, "spare"}}));
        EXPECT_TRUE(PlayerPrefs::HasKey("BgmState"));

        if (row.arriving) std::ofstream(SaveFile(), std::ios::binary) << *row.arriving;
        std::optional<RefusedRename> refused;
        if (row.renameError) refused.emplace(row.renameError, row.isFolderReadOnly);
        const auto done = row.choice == Choice::GoOn ? SqlManager::GoOnFromLoneSpare()
                                                     : SqlManager::StartOverBesideLoneSpare();
        EXPECT_EQ(done.outcome.index(), row.outcome);
        if (const auto* const started = std::get_if<WentOn::StartedOver>(&done.outcome)) {
            EXPECT_EQ(started->keptAs, question->keptAs);
        }
        EXPECT_FALSE(SqlManager::IsAskingAboutLoneSpare());
        EXPECT_EQ(filesNow(), row.files);
        EXPECT_EQ(SqlManager::IsNewPlayer(), !row.role);
        EXPECT_EQ(PlayerPrefs::HasKey("BgmState"), row.role != nullptr);
        if (row.role) {
            EXPECT_EQ(roleName(), row.role == std::string("spare") ? spareRole : row.role);
        }
        // What the choice did is told with it, once; the start's recovery has nothing more.
        EXPECT_FALSE(SqlManager::TakeRecovery().has_value());
        const bool isStartedOver = IsOutcome<WentOn::StartedOver>(done);
        EXPECT_EQ(done.told.has_value(), IsOutcome<WentOn::SaveArrived>(done) ||
                                             (row.choice == Choice::StartOver && !isStartedOver));
        if (row.choice == Choice::StartOver && !isStartedOver && done.told) {
            EXPECT_EQ(done.told->index(), KindIndex<Recovered::NotStartedOver>());
        }
        if (IsOutcome<WentOn::SaveArrived>(done)) {
            const auto& told = done.told;
            ASSERT_TRUE(told.has_value());
            const bool isKept = row.files.contains(kept);
            EXPECT_EQ(told->index(),
                      isKept ? KindIndex<Recovered::LoneSpareKept>() : KindIndex<Recovered::SpareOpened>());
            if (isKept) {
                EXPECT_EQ(std::get<Recovered::LoneSpareKept>(*told).keptAs, question->keptAs);
            }
        }

        // Going on in memory, the saves fail where the folder is read-only, and say why.
        std::vector<std::optional<std::error_code>> heard;
        SqlManager::SetWatcher([&](std::optional<std::error_code> failure) { heard.push_back(failure); });
        if (!row.role) AddPlayer();
        AddItem();
        RunFrame();
        if (row.isFolderReadOnly) {
            EXPECT_THAT(heard, ElementsAre(std::make_error_code(std::errc::read_only_file_system)));
        } else {
            EXPECT_THAT(heard, IsEmpty());
            EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
        }
        refused.reset();
        SqlManager::SetWatcher({});
        AddItem();
        Wait(2);
        AddItem();
        RunFrame();
        log.TakeErrors();
        EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
        // The kept copy is read by no start, and gone over by no save.
        const auto after = filesNow();
        EXPECT_EQ(after.contains(kept), row.files.contains(kept));
        if (after.contains(kept)) {
            EXPECT_EQ(after.at(kept), "spare");
        }
        Restart();
        EXPECT_FALSE(SqlManager::TakeRecovery().has_value());
        EXPECT_FALSE(SqlManager::IsNewPlayer());
    }
}

/// A spare left alone that cannot be read may be the only copy of the game: the start is refused with the
/// spare's name and the cause, and the file stays. Beside a damaged save, it is set aside with it.
TEST_F(SaveRecoveryTest, ASpareThatCannotBeReadIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    /// Makes the opening of the spare fail with an error number, as a disk or its permissions would.
    struct UnreadableSpare : Engine::Files::Interceptor {
        explicit UnreadableSpare(int refusal) : error(refusal) {}
        int Before(Step step, const fs::path& path) override {
            return step == Step::Open && path.extension() == ".tmp" ? error : 0;
        }
        int error;
    };
    struct Row {
        const char* what;
        int error;  // or else the spare is larger than the bound
        const char* cause;
    };
    const std::vector<Row> rows = {{"unreadable", EACCES, "Permission denied"},
                                   {"a bad disk", EIO, "Input/output error"},
                                   {"too large", 0, "larger than 64 MiB"}};
    const auto damaged = AesTools::EncryptString("{\"a\":");
    for (const bool isSaveDamaged : {false, true}) {
        for (const auto& row : rows) {
            SCOPED_TRACE(fmt::format("{}, {}", isSaveDamaged ? "damaged" : "missing", row.what));
            StopServices();
            RemoveSaveFiles();
            std::ofstream(SaveFile(".tmp"), std::ios::binary) << "the only copy";
            if (!row.error) fs::resize_file(SaveFile(".tmp"), Engine::Files::ReadBound + 1);
            const auto size = fs::file_size(SaveFile(".tmp"));
            if (isSaveDamaged) std::ofstream(SaveFile(), std::ios::binary) << damaged;
            std::optional<UnreadableSpare> refused;
            if (row.error) refused.emplace(row.error);
            if (isSaveDamaged) {
                StartServices();
                const auto recovery = SqlManager::TakeRecovery();
                ASSERT_TRUE(recovery.has_value());
                const auto* const both = std::get_if<Recovered::BothSetAside>(&*recovery);
                ASSERT_NE(both, nullptr);
                EXPECT_EQ(fs::file_size(both->spare), size);
                EXPECT_FALSE(fs::exists(SaveFile(".tmp")));
                EXPECT_THAT(log.TakeErrors(), Contains(AllOf(HasSubstr("moved to"), HasSubstr(row.cause))));
            } else {
                std::string refusal;
                try {
                    StartServices();
                } catch (const std::exception& error) {
                    refusal = error.what();
                }
                EXPECT_THAT(refusal, AllOf(HasSubstr(SaveFile(".tmp").string()), HasSubstr(row.cause)));
                // The refusal is the start's one line about it.
                EXPECT_THAT(log.TakeErrors(), IsEmpty());
                EXPECT_EQ(fs::file_size(SaveFile(".tmp")), size);
                EXPECT_FALSE(fs::exists(SaveFile()));
                refused.reset();
                fs::remove(SaveFile(".tmp"));
                Restart();
            }
            log.TakeErrors();
        }
    }
}

/// A start that ends at any step of setting a damaged save aside, as a crash or a kill would end it, loses no
/// copy: the next start opens the good spare, or keeps the damaged save and the bad spare both. So it is on a
/// file system that cannot link, whether it says so or answers that it has no such call at all: there the
/// damaged save's name stands empty between the two renames, and the next start takes the spare back.
TEST_F(SaveRecoveryTest, AStartCutShortWhileItSetsADamagedSaveAsideLosesNoCopy) {
    namespace fs = std::filesystem;
    /// Refuses every link with `linkError`, if that is not 0, and fails the rename or link of a given count
    /// and every one after it, as a crash just before it would.
    struct CutShort : Engine::Files::Interceptor {
        CutShort(int refusal, int cut) : linkError(refusal), left(cut) {}
        int Before(Step step, const fs::path&) override {
            if (step == Step::Link && linkError) return linkError;
            return (step == Step::Rename || step == Step::Link) && --left <= 0 ? EIO : 0;
        }
        int linkError;
        int left;
    };
    const auto damaged = AesTools::EncryptString("{\"a\":");
    const auto badSpare = std::string("not a save");
    const auto bytesInFolder = [&] {
        std::multiset<std::string> all;
        for (const auto& entry : fs::directory_iterator(environment.dataFolder))
            if (entry.path().filename().string().starts_with("PlayerData"))
                all.insert(*Engine::Files::Read(entry));
        return all;
    };
    for (const int linkError : {0, EPERM, ENOSYS}) {
        for (const bool isGood : {true, false}) {
            for (const int cut : {1, 2}) {
                SCOPED_TRACE(fmt::format("link error {}, {} spare, cut before rename {}", linkError,
                                         isGood ? "good" : "bad", cut));
                StopServices();
                RemoveSaveFiles();
                const auto spare = isGood ? Golden("bytes") : badSpare;
                Engine::Files::Replace(SaveFile(), spare);
                Engine::Files::Replace(SaveFile(), damaged);
                {
                    const CutShort crash(linkError, cut);
                    EXPECT_ANY_THROW(StartServices());
                }
                {
                    // The same file system, with nothing cut short.
                    CutShort sameDisk(linkError, std::numeric_limits<int>::max());
                    Restart();
                    // Cut short between the renames where it cannot link, the damaged save's name stands
                    // empty, and the player is asked about the spare.
                    if (SqlManager::IsAskingAboutLoneSpare()) SqlManager::GoOnFromLoneSpare();
                    EXPECT_EQ(SqlManager::IsNewPlayer(), !isGood);
                    if (!isGood) AddPlayer();
                    AddItem();
                    RunFrame();
                    AddItem();
                    RunFrame();
                }
                const auto kept = bytesInFolder();
                EXPECT_TRUE(kept.contains(damaged));
                EXPECT_EQ(kept.contains(badSpare), !isGood);
                log.TakeErrors();
            }
        }
    }
}

/// A name for the damaged save that was free when the start looked may be taken a moment later, by a second
/// game or a sync client: the start takes the next free one, and what took it stays.
TEST_F(SaveRecoveryTest, ANameTakenWhileADamagedSaveIsSetAsideGivesWayToTheNextFreeOne) {
    namespace fs = std::filesystem;
    /// Puts a file at the first name for the damaged save just before the step that gives it that name.
    struct Squatter : Engine::Files::Interceptor {
        explicit Squatter(fs::path name) : taken(std::move(name)) {}
        int Before(Step step, const fs::path&) override {
            if ((step == Step::Link || step == Step::Rename) && !fs::exists(taken))
                std::ofstream(taken, std::ios::binary) << "someone else's";
            return 0;
        }
        fs::path taken;
    };
    const auto damaged = AesTools::EncryptString("{\"a\":");
    const auto both = KindIndex<Recovered::BothSetAside>();
    const std::pair<const char*, std::size_t> spares[] = {{"", KindIndex<Recovered::DamagedSetAside>()},
                                                          {"good", KindIndex<Recovered::SpareOpened>()},
                                                          {"bad", both}};
    for (const auto& [spare, kind] : spares) {
        SCOPED_TRACE(spare);
        StopServices();
        RemoveSaveFiles();
        if (spare == std::string("good"))
            std::ofstream(SaveFile(".tmp"), std::ios::binary) << Golden("bytes");
        if (spare == std::string("bad")) std::ofstream(SaveFile(".tmp"), std::ios::binary) << "not a save";
        std::ofstream(SaveFile(), std::ios::binary) << damaged;
        const auto stamp = TimeTool::GetCurTime();
        const auto first = SaveFile(fmt::format(".damaged-{}", stamp));
        {
            const Squatter squatter(kind == both ? fs::path(first.string() + ".spare") : first);
            StartServices();
        }
        const auto recovery = SqlManager::TakeRecovery();
        ASSERT_TRUE(recovery.has_value());
        EXPECT_EQ(recovery->index(), kind);
        EXPECT_EQ(Engine::Files::Read(DamagedOf(*recovery)), damaged);
        EXPECT_EQ(Engine::Files::Read(kind == both ? fs::path(first.string() + ".spare") : first),
                  "someone else's");
        log.TakeErrors();
        Jump(10);
    }
}

TEST_F(SaveRecoveryTest, ASaveThatCannotBeReadAtAllStopsTheStartAndKeepsThePreferences) {
    PlayerPrefs::SetInt("BgmState", 1);
    std::filesystem::create_directory(SaveFile());
    EXPECT_THAT([this] { Restart(); }, ThrowsMessage<std::exception>(HasSubstr(SaveFile().string())));
    EXPECT_TRUE(PlayerPrefs::HasKey("BgmState"));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

}  // namespace

namespace {

/// Going on from a lone spare that cannot take the save's name (a folder that refuses the rename, a player
/// who may write the spare but not the folder, a full disk) leaves the spare as the only copy: every step of
/// every save after it, cut short by a kill or failing as the disk makes it fail, leaves the spare whole
/// until a save stands at the save's name, and the next start plays the spare's role.
TEST_F(SaveRecoveryTest, GoingOnInMemoryKeepsTheSpareWholeUntilASaveStands) {
    namespace fs = std::filesystem;
    /// Refuses the renames of the spare, fails one step of the saves, and notes each step at which neither
    /// the spare is whole nor a save stands: a kill there would lose the game.
    struct Disk : Engine::Files::Interceptor {
        Disk(fs::path folder, std::string bytes, int refusal)
            : data(std::move(folder)), spare(std::move(bytes)), error(refusal) {}
        int Before(Step step, const fs::path& path) override {
            std::ifstream in(data / "PlayerData.bytes.tmp", std::ios::binary);
            const std::string onDisk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (onDisk != spare && !fs::exists(data / "PlayerData.bytes")) losing.push_back(step);
            if (step == Step::Rename && path.extension() == ".tmp") return error;
            return failing && step == *failing && path.filename() == "PlayerData.bytes" ? error : 0;
        }
        fs::path data;
        std::string spare;
        int error;
        std::optional<Step> failing;
        std::vector<Step> losing;
    };
    const auto spare = Golden("bytes");
    for (const int error : {EPERM, EACCES, ENOSPC}) {
        for (const auto cut : {Step::Create, Step::Write, Step::Flush, Step::Close, Step::Rename,
                               Step::OpenFolder, Step::FlushFolder}) {
            SCOPED_TRACE(fmt::format("{}, cut at step {}", std::strerror(error), static_cast<int>(cut)));
            StopServices();
            RemoveSaveFiles();
            std::ofstream(SaveFile(".tmp"), std::ios::binary) << spare;
            StartServices();
            log.TakeErrors();
            {
                Disk disk(environment.dataFolder, spare, error);
                ASSERT_TRUE(IsOutcome<SqlManager::WentOn::InMemory>(SqlManager::GoOnFromLoneSpare()));
                const auto items = SqlManager::Select<DB_Item>().size();
                disk.failing = cut;
                AddItem();
                RunFrame();
                EXPECT_TRUE(Engine::Files::Read(SaveFile(".tmp")) == spare) << "The spare is not whole";
                disk.failing.reset();
                Wait(2);  // the retry
                EXPECT_THAT(disk.losing, IsEmpty());
                EXPECT_EQ(ItemsOnDisk(), items + 1);
                AddItem();
                RunFrame();
                EXPECT_EQ(ItemsOnDisk(), items + 2);
            }
            log.TakeErrors();
            Restart();
            EXPECT_FALSE(SqlManager::IsAskingAboutLoneSpare());
            EXPECT_FALSE(SqlManager::IsNewPlayer());
        }
    }
}

}  // namespace

namespace {

/// A game that began with no save at its name (a new player, one who started over beside a lone spare, one
/// who went on from a spare that could not be renamed) never writes its first save over a file that has
/// appeared there since, good, damaged or unreadable: that file is kept under a name of its own, as a kept
/// spare is, the watcher hears of it, and the save takes the save's name.
TEST_F(SaveRecoveryTest, AFileThatAppearsBeforeTheFirstSaveOfAGameThatHadNoneIsKept) {
    namespace fs = std::filesystem;
    /// Refuses the renames of the spare, as an immutable spare does.
    struct ImmutableSpare : Engine::Files::Interceptor {
        int Before(Step step, const fs::path& path) override {
            return step == Step::Rename && path.extension() == ".tmp" ? EPERM : 0;
        }
    };
    // The exit's save finds the arrival as any first save does, but tells no watcher: it may run beside the
    // thread that draws the pages.
    enum class Start { NewPlayer, StartOver, GoOnInMemory, DamagedWithoutSpare, NewPlayerAtExit };
    const auto spare = Golden("bytes");
    const auto damaged = AesTools::EncryptString("{\"a\":");
    for (const auto start : {Start::NewPlayer, Start::StartOver, Start::GoOnInMemory,
                             Start::DamagedWithoutSpare, Start::NewPlayerAtExit}) {
        for (const auto* arriving : {"good", "damaged"}) {
            SCOPED_TRACE(fmt::format("start {}, {} arrival", static_cast<int>(start), arriving));
            StopServices();
            RemoveSaveFiles();
            if (start == Start::StartOver || start == Start::GoOnInMemory)
                std::ofstream(SaveFile(".tmp"), std::ios::binary) << spare;
            if (start == Start::DamagedWithoutSpare) std::ofstream(SaveFile(), std::ios::binary) << damaged;
            StartServices();
            log.TakeErrors();
            std::optional<ImmutableSpare> immutable;
            if (start == Start::GoOnInMemory) immutable.emplace();
            std::optional<fs::path> keptSpare;
            if (start == Start::StartOver) {
                const auto done = SqlManager::StartOverBesideLoneSpare();
                keptSpare = std::get<SqlManager::WentOn::StartedOver>(done.outcome).keptAs;
            }
            if (start == Start::GoOnInMemory) {
                EXPECT_TRUE(IsOutcome<SqlManager::WentOn::InMemory>(SqlManager::GoOnFromLoneSpare()));
            }
            SqlManager::TakeRecovery();
            log.TakeErrors();
            int told = 0;
            SqlManager::SetRecoveryWatcher([&] { ++told; });

            const auto arrived = arriving == std::string("good") ? spare : damaged;
            std::ofstream(SaveFile(), std::ios::binary) << arrived;
            if (start != Start::GoOnInMemory) AddPlayer();
            AddItem();
            if (start == Start::NewPlayerAtExit) {
                SqlManager::WriteWhatIsDue();
            } else {
                RunFrame();
            }
            EXPECT_EQ(told, start == Start::NewPlayerAtExit ? 0 : 1);
            const auto recovery = SqlManager::TakeRecovery();
            ASSERT_TRUE(recovery.has_value());
            const auto* const kept = std::get_if<Recovered::ArrivalKept>(&*recovery);
            ASSERT_NE(kept, nullptr);
            EXPECT_EQ(kept->keptAs.parent_path(), environment.dataFolder);
            EXPECT_THAT(kept->keptAs.filename().string(), StartsWith("PlayerData.bytes.kept-"));
            EXPECT_NE(keptSpare, kept->keptAs);
            EXPECT_TRUE(Engine::Files::Read(kept->keptAs) == arrived) << "The arrival is not kept whole";
            EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("before the first save")));

            // Only the first save looks: a later one goes over the save as ever.
            AddItem();
            RunFrame();
            EXPECT_EQ(told, start == Start::NewPlayerAtExit ? 0 : 1);
            EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
            SqlManager::SetRecoveryWatcher({});
        }
    }
}

}  // namespace

namespace {

/// Starting over beside a spare that cannot be renamed (an immutable file) keeps it by a copy of the bytes
/// that the game read, and starts over. Where it cannot be copied either, the game does not start over, says
/// so first, and goes on from the spare, or from a save that arrived meanwhile; and then no save goes over
/// the spare, the only copy of its role, which a save of the arrival would have done.
TEST_F(SaveRecoveryTest, AStartOverKeepsASpareThatCannotBeRenamedByACopyOrTellsThatItDidNot) {
    namespace fs = std::filesystem;
    using WentOn = SqlManager::WentOn;
    /// As the system answers for a spare that is immutable for its first `refusals` renames (a taken name is
    /// refused before the immutability), on a disk that refuses the first `creates` new files.
    struct ImmutableSpare : Engine::Files::Interceptor {
        ImmutableSpare(fs::path name, int refused, int refusedRenames)
            : save(std::move(name)), creates(refused), refusals(refusedRenames) {}
        int Before(Step step, const fs::path& path) override {
            if (step == Step::Create && creates-- > 0) return ENOSPC;
            if (step != Step::Rename || path.extension() != ".tmp") return 0;
            // The second rename is the one into the save's name.
            if (++renames == 2 && fs::exists(save)) return EEXIST;
            return renames <= refusals ? EPERM : 0;
        }
        fs::path save;
        int creates;
        int refusals;
        int renames = 0;
    };
    const auto roleIn = [](const std::string& bytes) -> std::string {
        std::string text;
        if (!Engine::Log::Guard([&] { text = AesTools::DecryptString(bytes); })) return {};
        bool isExist = false;
        const auto role = JsonSql::GetJsonSql(text, {}, isExist)->SelectOne<DB_Role>();
        return role ? role->name.value_or("") : "";
    };
    const auto rolesOnDisk = [&] {
        std::multiset<std::string> roles;
        for (const auto& entry : fs::directory_iterator(environment.dataFolder))
            if (entry.path().filename().string().starts_with("PlayerData"))
                roles.insert(roleIn(Engine::Files::Read(entry.path()).value()));
        return roles;
    };
    AddPlayer();
    RunFrame();
    const auto arrived = Engine::Files::Read(SaveFile()).value();
    const auto spare = Golden("bytes");
    const auto spareRole = roleIn(spare);
    ASSERT_NE(spareRole, "林远");

    struct Row {
        bool isArriving;
        int refusedCopies;
        std::size_t outcome;
        std::optional<std::size_t> instead;  // what the notice tells besides not starting over
        int refusedRenames = 99;
    };
    const Row rows[] = {
        {false, 0, OutcomeIndex<WentOn::StartedOver>(), {}},
        {true, 0, OutcomeIndex<WentOn::StartedOver>(), {}},
        {false, 1, OutcomeIndex<WentOn::InMemory>(), {}},
        {true, 2, OutcomeIndex<WentOn::SaveArrived>(),
         Recovered::Instead(Recovered::LoneSpareLeft{}).index()},
        // Neither kept at first; beside the arrival, the rename tried once more works.
        {true, 1, OutcomeIndex<WentOn::StartedOver>(), {}, 1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(fmt::format("{} arrival, {} copies and {} renames refused", row.isArriving ? "an" : "no",
                                 row.refusedCopies, row.refusedRenames));
        StopServices();
        RemoveSaveFiles();
        std::ofstream(SaveFile(".tmp"), std::ios::binary) << spare;
        StartServices();
        log.TakeErrors();
        SqlManager::TakeRecovery();
        if (row.isArriving) std::ofstream(SaveFile(), std::ios::binary) << arrived;

        std::optional<SqlManager::Choice> done;
        {
            const ImmutableSpare immutable(SaveFile(), row.refusedCopies, row.refusedRenames);
            done = SqlManager::StartOverBesideLoneSpare();
        }
        EXPECT_EQ(done->outcome.index(), row.outcome);
        const bool isStartedOver = IsOutcome<WentOn::StartedOver>(*done);
        EXPECT_EQ(SqlManager::IsNewPlayer(), isStartedOver);
        if (isStartedOver) {
            const auto& kept = std::get<WentOn::StartedOver>(done->outcome).keptAs;
            EXPECT_TRUE(Engine::Files::Read(kept) == spare) << "The copy is not whole";
            EXPECT_FALSE(done->told.has_value());
            AddPlayer();
        } else {
            EXPECT_EQ(SqlManager::SelectOne<DB_Role>().value().name, row.isArriving ? "林远" : spareRole);
            ASSERT_TRUE(done->told.has_value());
            const auto& notStarted = std::get<Recovered::NotStartedOver>(*done->told);
            EXPECT_EQ(notStarted.instead.has_value(), row.instead.has_value());
            if (notStarted.instead) {
                EXPECT_EQ(notStarted.instead->index(), *row.instead);
                EXPECT_EQ(std::get<Recovered::LoneSpareLeft>(*notStarted.instead).spare, SaveFile(".tmp"));
            }
        }
        // Every role stays on the disk through the saves that follow: the spare's, and the arrival's.
        for (int saves = 0; saves < 3; ++saves) {
            AddItem();
            RunFrame();
            Wait(2);
        }
        EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
        const auto roles = rolesOnDisk();
        EXPECT_TRUE(roles.contains(spareRole)) << "No file holds the spare's role";
        if (row.isArriving) {
            EXPECT_TRUE(roles.contains("林远")) << "No file holds the arrival's role";
        }
        // Nor do the saves of a later start, which finds the spare beside the save, go over it.
        StopServices();
        StartServices();
        for (int saves = 0; saves < 2; ++saves) {
            AddItem();
            RunFrame();
            Wait(2);
        }
        EXPECT_TRUE(rolesOnDisk().contains(spareRole)) << "A later start wrote over the spare's role";
        log.TakeErrors();
    }
}

}  // namespace

namespace {

/// The lone spare of a player who is asked, and what arrives at the save's name meanwhile.
class LoneSpareTest : public SaveFixture {
protected:
    void AskAboutLoneSpare() {
        StopServices();
        for (const auto& entry : std::filesystem::directory_iterator(environment.dataFolder))
            if (entry.path().filename().string().starts_with("PlayerData")) std::filesystem::remove(entry);
        std::ofstream(SaveFile(".tmp"), std::ios::binary) << Golden("bytes");
        StartServices();
        log.TakeErrors();
        ASSERT_TRUE(SqlManager::IsAskingAboutLoneSpare());
        PlayerPrefs::SetInt("BgmState", 1);
    }
};

/// A save that arrives unreadable while the player is asked is not written over: the question stands, and
/// nothing that falls due is written until it is answered.
TEST_F(LoneSpareTest, AnUnreadableArrivalKeepsTheQuestionStandingAndTheSavesWaiting) {
    namespace fs = std::filesystem;
    struct FailingDisk : Engine::Files::Interceptor {
        int Before(Step step, const fs::path& path) override {
            return step == Step::Open && path.filename() == "PlayerData.bytes" ? EIO : 0;
        }
    };
    AskAboutLoneSpare();
    std::ofstream(SaveFile(), std::ios::binary) << "arrived";
    {
        const FailingDisk disk;
        EXPECT_THROW(SqlManager::GoOnFromLoneSpare(), std::system_error);
    }
    EXPECT_TRUE(SqlManager::IsAskingAboutLoneSpare());
    AddItem();
    RunFrame();
    SqlManager::WriteWhatIsDue();
    EXPECT_TRUE(Engine::Files::Read(SaveFile()) == "arrived") << "What arrived has been written over";
    EXPECT_TRUE(Engine::Files::Read(SaveFile(".tmp")) == Golden("bytes")) << "The spare is not whole";
    log.TakeErrors();
}

/// An arrival that holds a new player's save begins a new player, whose preferences are cleared as for one.
TEST_F(LoneSpareTest, AnArrivalThatIsANewPlayersSaveClearsThePreferences) {
    AskAboutLoneSpare();
    std::ofstream(SaveFile(), std::ios::binary) << AesTools::EncryptString("null");
    EXPECT_TRUE(IsOutcome<SqlManager::WentOn::SaveArrived>(SqlManager::GoOnFromLoneSpare()));
    EXPECT_TRUE(SqlManager::IsNewPlayer());
    EXPECT_FALSE(PlayerPrefs::HasKey("BgmState"));
    log.TakeErrors();
}

/// The spare is kept under the next free name where the one that the question gave has been taken, and a
/// name that is taken again each time gives way only so often before the start over goes on from the spare.
TEST_F(LoneSpareTest, ATakenKeptNameGivesWayToTheNextAndTheSearchHasABound) {
    namespace fs = std::filesystem;
    AskAboutLoneSpare();
    const auto asked = std::get<Recovered::LoneSpareFound>(SqlManager::TakeRecovery().value()).keptAs;
    std::ofstream(asked, std::ios::binary) << "someone else's";
    const auto done = SqlManager::StartOverBesideLoneSpare();
    ASSERT_TRUE(IsOutcome<SqlManager::WentOn::StartedOver>(done));
    const auto kept = std::get<SqlManager::WentOn::StartedOver>(done.outcome).keptAs;
    ASSERT_TRUE(done.told.has_value());
    EXPECT_EQ(std::get<Recovered::KeptElsewhere>(*done.told).keptAs, kept);
    EXPECT_NE(kept, asked);
    EXPECT_TRUE(Engine::Files::Read(kept) == Golden("bytes")) << "The kept spare is not whole";
    EXPECT_EQ(Engine::Files::Read(asked), "someone else's");

    /// Answers every rename of the spare as if its new name had just been taken, up to a limit far beyond
    /// any race, and then fails it outright: the spare is then kept by a copy.
    struct EverTaken : Engine::Files::Interceptor {
        int Before(Step step, const fs::path& path) override {
            if (step != Step::Rename || path.extension() != ".tmp") return 0;
            return ++renames < 1000 ? EEXIST : EIO;
        }
        int renames = 0;
    };
    AskAboutLoneSpare();
    {
        EverTaken taken;
        EXPECT_TRUE(IsOutcome<SqlManager::WentOn::StartedOver>(SqlManager::StartOverBesideLoneSpare()));
        EXPECT_LT(taken.renames, 1000);
    }
    EXPECT_TRUE(Engine::Files::Read(SaveFile(".tmp")) == Golden("bytes")) << "The spare is not whole";
    log.TakeErrors();
}

}  // namespace

namespace {

namespace fs = std::filesystem;

/// A data folder with the save's files of roles made for the purpose.
class RecoveredFilesTest : public SaveFixture {
protected:
    void ClearFolder() {
        for (const auto& entry : fs::directory_iterator(environment.dataFolder))
            if (entry.path().filename().string().starts_with("PlayerData")) fs::remove_all(entry);
    }
    /// Every file of the save's in the data folder, by name, with its bytes.
    std::map<std::string, std::string> Files() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(environment.dataFolder)) {
            const auto name = entry.path().filename().string();
            if (name.starts_with("PlayerData") && fs::is_regular_file(fs::symlink_status(entry)))
                files[name] = Engine::Files::Read(entry.path()).value();
        }
        return files;
    }
    std::vector<std::string> Kept() const {
        std::vector<std::string> kept;
        for (const auto& [name, bytes] : Files())
            if (name.starts_with("PlayerData.bytes.kept-")) kept.push_back(name);
        return kept;
    }
    /// The bytes of a save of a role with that name, alone in the data folder.
    std::string SaveOf(const std::string& name) {
        StopServices();
        ClearFolder();
        StartServices();
        GameLogic::DB_User user;
        SqlManager::Insert(user);
        GameLogic::DB_Role role;
        role.user_guid = user.guid;
        role.name = name;
        SqlManager::Insert(role);
        RunFrame();
        return Engine::Files::Read(SaveFile()).value();
    }
    std::string RoleName() { return SqlManager::SelectOne<DB_Role>().value().name.value_or(""); }
};

/// Where the file system cannot link, a file that appears at the save's name once the damaged save has
/// left it is not renamed over: it is read as a start reads a save, and the spare is kept beside it.
TEST_F(RecoveredFilesTest, AFileThatArrivesWhileADamagedSaveIsSetAsideIsRead) {
    /// Puts the arrival in place of whatever stands at the save's name, as a move does, before the rename
    /// that gives the spare the save's name; and refuses links where `isLinkRefused`.
    struct Arriving : Engine::Files::Interceptor {
        Arriving(fs::path name, std::string bytes, bool isRefused, int rename)
            : save(std::move(name)), arrival(std::move(bytes)), isLinkRefused(isRefused), arrivesAt(rename) {}
        int Before(Step step, const fs::path&) override {
            if (step == Step::Rename && ++renames == arrivesAt) {
                const auto incoming = save.string() + ".incoming";
                std::ofstream(incoming, std::ios::binary) << arrival;
                fs::rename(incoming, save);
            }
            return step == Step::Link && isLinkRefused ? EPERM : 0;
        }
        fs::path save;
        std::string arrival;
        bool isLinkRefused;
        int arrivesAt;
        int renames = 0;
    };
    const auto arrived = SaveOf("乙角");
    const auto spare = SaveOf("林远");
    const auto damaged = AesTools::EncryptString("{\"a\":");
    // Without links the damaged save is renamed away first; with them, it keeps its name until the spare
    // takes it in one step, over whatever has taken it since the link.
    for (const bool isLinkRefused : {true, false}) {
        SCOPED_TRACE(isLinkRefused ? "links refused" : "links made");
        StopServices();
        ClearFolder();
        std::ofstream(SaveFile(".tmp"), std::ios::binary) << spare;
        std::ofstream(SaveFile(), std::ios::binary) << damaged;
        {
            const Arriving arriving(SaveFile(), arrived, isLinkRefused, isLinkRefused ? 2 : 1);
            StartServices();
        }
        EXPECT_FALSE(SqlManager::IsNewPlayer());
        EXPECT_EQ(RoleName(), "乙角");
        EXPECT_TRUE(Engine::Files::Read(SaveFile()) == arrived) << "The arrival has been replaced";
        EXPECT_THAT(Kept(), SizeIs(1));
        for (const auto& name : Kept()) {
            EXPECT_EQ(Engine::Files::Read(environment.dataFolder / name), spare);
        }
        log.TakeErrors();
    }
}

/// Once the first save stands at the name, it is placed, whatever fails after: the retry does not take
/// it for a file that appeared.
TEST_F(RecoveredFilesTest, AFirstSaveThatTookTheNameIsNeverKeptAsAnArrival) {
    struct LateFailure : Engine::Files::Interceptor {
        explicit LateFailure(std::map<Step, int> answers) : errors(std::move(answers)) {}
        int Before(Step step, const fs::path& path) override {
            if (!path.filename().string().starts_with("PlayerData.bytes")) return 0;
            const auto found = errors.find(step);
            if (found == errors.end() || used.contains(step)) return 0;
            used.insert(step);
            return found->second;
        }
        std::map<Step, int> errors;
        std::set<Step> used;
    };
    const std::pair<const char*, std::map<Step, int>> rows[] = {
        {"the fresh name stays after a link", {{Step::Rename, EINVAL}, {Step::Unlink, EPERM}}},
        {"the folder is not flushed", {{Step::FlushFolder, EIO}}},
    };
    for (const auto& [what, errors] : rows) {
        SCOPED_TRACE(what);
        StopServices();
        ClearFolder();
        StartServices();
        SqlManager::TakeRecovery();
        {
            const LateFailure late(errors);
            AddPlayer();
            AddItem();
            RunFrame();
        }
        Wait(2);
        AddItem();
        RunFrame();
        EXPECT_THAT(Kept(), IsEmpty());
        EXPECT_FALSE(SqlManager::TakeRecovery().has_value());
        EXPECT_THAT(log.TakeErrors(), Not(Contains(HasSubstr("before the first save"))));
        EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
    }
    // Going on from a spare that took the save's name by a link, and kept its old one.
    const auto spare = SaveOf("林远");
    StopServices();
    ClearFolder();
    std::ofstream(SaveFile(".tmp"), std::ios::binary) << spare;
    StartServices();
    SqlManager::TakeRecovery();
    {
        const LateFailure late({{Step::Rename, EINVAL}, {Step::Unlink, EPERM}});
        (void)SqlManager::GoOnFromLoneSpare();
    }
    AddItem();
    RunFrame();
    EXPECT_THAT(Kept(), IsEmpty());
    EXPECT_FALSE(SqlManager::TakeRecovery().has_value());
    EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
    log.TakeErrors();
}

/// While a file that appeared is kept, it stands at the save's name at every step until the first save
/// takes that name, where the file system can link.
TEST_F(RecoveredFilesTest, AnArrivalStandsAtTheSavesNameUntilTheFirstSaveTakesIt) {
    struct Watch : Engine::Files::Interceptor {
        Watch(fs::path name, std::string bytes, int refusal)
            : save(std::move(name)), arrival(std::move(bytes)), flags(refusal) {}
        int Before(Step step, const fs::path&) override {
            std::ifstream in(save, std::ios::binary);
            const std::string standing((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
            if (standing != arrival && (standing.empty() || told == 0)) hidden.push_back(step);
            return step == Step::Rename && flags && renames++ == 0 ? flags : 0;
        }
        fs::path save;
        std::string arrival;
        int flags;
        int renames = 0;
        int told = 0;
        std::vector<Step> hidden;
    };
    const auto arrived = SaveOf("乙角");
    for (const int flags : {0, EINVAL}) {
        SCOPED_TRACE(flags);
        StopServices();
        ClearFolder();
        StartServices();
        std::ofstream(SaveFile(), std::ios::binary) << arrived;
        Watch watch(SaveFile(), arrived, flags);
        SqlManager::SetRecoveryWatcher([&] { ++watch.told; });
        AddPlayer();
        AddItem();
        RunFrame();
        SqlManager::SetRecoveryWatcher({});
        EXPECT_EQ(watch.told, 1);
        EXPECT_THAT(watch.hidden, IsEmpty());
        EXPECT_THAT(Kept(), SizeIs(1));
        log.TakeErrors();
    }
}

/// A file that took the save's name while the spare was renamed, and has gone by the time it is read.
TEST_F(RecoveredFilesTest, GoingOnBesideAnArrivalThatHasGoneTriesTheRenameAgain) {
    struct Fleeting : Engine::Files::Interceptor {
        int Before(Step step, const fs::path& path) override {
            return step == Step::Rename && path.extension() == ".tmp" && renames++ == 0 ? EEXIST : 0;
        }
        int renames = 0;
    };
    const auto spare = SaveOf("林远");
    StopServices();
    ClearFolder();
    std::ofstream(SaveFile(".tmp"), std::ios::binary) << spare;
    StartServices();
    {
        const Fleeting fleeting;
        (void)SqlManager::GoOnFromLoneSpare();
    }
    EXPECT_FALSE(SqlManager::IsNewPlayer());
    EXPECT_EQ(RoleName(), "林远");
    EXPECT_EQ(Engine::Files::Read(SaveFile()), spare);
    log.TakeErrors();
}

/// The same on the first save's way: a file that is gone again before it can be kept leaves the name to the
/// save at once, with no failing save.
TEST_F(RecoveredFilesTest, AFirstSaveBesideAnArrivalThatHasGoneTakesTheNameAtOnce) {
    struct Fleeting : Engine::Files::Interceptor {
        explicit Fleeting(fs::path name) : save(std::move(name)) {}
        int Before(Step step, const fs::path&) override {
            if (step == Step::Rename && renames++ == 0) return EEXIST;
            // The keep's link finds nothing to link.
            if (step == Step::Link) fs::remove(save);
            return 0;
        }
        fs::path save;
        int renames = 0;
    };
    StopServices();
    ClearFolder();
    StartServices();
    {
        const Fleeting fleeting(SaveFile());
        AddPlayer();
        RunFrame();
    }
    EXPECT_TRUE(Engine::Files::Read(SaveFile()).has_value()) << "The first save did not take the name";
    EXPECT_THAT(Kept(), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), Not(Contains(HasSubstr("cannot"))));
}

/// Fresh names that a kill left are cleared once a save stands that signs in, unless one holds another
/// role.
TEST_F(RecoveredFilesTest, TheStartClearsFreshNamesThatNoCopyNeeds) {
    const auto other = SaveOf("乙角");
    const auto mine = SaveOf("林远");
    AddItem();
    RunFrame();
    const auto later = Engine::Files::Read(SaveFile()).value();
    StopServices();
    std::ofstream(SaveFile("-aaaaaa"), std::ios::binary) << "half a sa";
    std::ofstream(SaveFile("-bbbbbb"), std::ios::binary) << later;
    std::ofstream(SaveFile("-cccccc"), std::ios::binary) << other;
    fs::create_directory(SaveFile("-dddddd"));
    std::ofstream(SaveFile("-eeeeeeX"), std::ios::binary) << "not a fresh name";
    StartServices();
    EXPECT_FALSE(fs::exists(SaveFile("-aaaaaa")));
    EXPECT_FALSE(fs::exists(SaveFile("-bbbbbb")));
    EXPECT_EQ(Engine::Files::Read(SaveFile("-cccccc")), other);
    EXPECT_TRUE(fs::is_directory(SaveFile("-dddddd")));
    EXPECT_TRUE(fs::exists(SaveFile("-eeeeeeX")));
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    // With no save standing, nothing is cleared: any of them may be the only copy.
    StopServices();
    fs::remove(SaveFile());
    fs::remove(SaveFile(".tmp"));
    std::ofstream(SaveFile("-aaaaaa"), std::ios::binary) << "half a sa";
    StartServices();
    EXPECT_TRUE(fs::exists(SaveFile("-aaaaaa")));
    log.TakeErrors();
}

/// A kept copy's name carries a local date and time, and the next free one a count.
TEST_F(RecoveredFilesTest, AKeptNameCarriesALocalDateAndTime) {
    const auto spare = SaveOf("林远");
    StopServices();
    ClearFolder();
    std::ofstream(SaveFile(".tmp"), std::ios::binary) << spare;
    StartServices();
    (void)SqlManager::StartOverBesideLoneSpare();
    ASSERT_THAT(Kept(), SizeIs(1));
    EXPECT_TRUE(std::regex_match(Kept()[0], std::regex(R"(PlayerData\.bytes\.kept-\d{8}-\d{6})")))
        << Kept()[0];
    log.TakeErrors();
}

}  // namespace
