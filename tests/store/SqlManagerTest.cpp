#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <thread>

#include "core/text/AesTools.h"
#include "core/time/TimeTool.h"
#include "engine/files/Files.h"
#include "engine/scene/Time.h"
#include "store/DataManagerTest.h"
#include "support/store/StoreFixture.h"

using namespace GameLogic;
using namespace testing;
using Engine::PlayerPrefs;
using Engine::Files::Step;

namespace {

/// Fails one step of every write of the save, by default as a full disk does.
struct FullDisk : Engine::Files::Interceptor {
    explicit FullDisk(Step step) : failing(step) {}

    int Before(Step step, const std::filesystem::path& path) override {
        if (path.filename() != "PlayerData.bytes") return 0;
        if (step == Step::Create) {
            ++attempts;
            times.push_back(Engine::Time::Now());
        }
        return step == failing ? error : 0;
    }

    Step failing;
    int error = ENOSPC;
    int attempts = 0;
    /// When each attempt began, in game seconds.
    std::vector<double> times;
};

/// Counts the writes of the save that begin, and lets every step run.
struct CountedWrites : Engine::Files::Interceptor {
    int Before(Step step, const std::filesystem::path& path) override {
        if (path.filename() == "PlayerData.bytes" && step == Step::Create) ++writes;
        return 0;
    }

    int writes = 0;
};

class SqlManagerTest : public StoreFixture {
protected:
    std::filesystem::path SaveFile(const std::string& suffix = "") const {
        return environment.dataFolder / ("PlayerData.bytes" + suffix);
    }

    void RestartWith(std::string_view saveBytes) {
        StopServices();
        Engine::Files::Replace(SaveFile(), saveBytes);
        StartServices();
    }

    static std::string Golden(const std::string& extension) {
        return Engine::Files::Read(TestData("store/PlayerData." + extension)).value();
    }

    static void AddItem() { SqlManager::Insert(DB_Item(std::int64_t{1}, 2, 3)); }

    /// An account and its role, without which a save that holds anything is damaged.
    static void AddPlayer() {
        DB_User user;
        SqlManager::Insert(user);
        DB_Role role;
        role.user_guid = user.guid;
        role.name = "林远";
        SqlManager::Insert(role);
    }

    static std::size_t ItemsOnDisk() {
        bool isExist = false;
        return JsonSql::GetJsonSql(SqlManager::Test_GetJson(), {}, isExist)->Select<DB_Item>().size();
    }
};

TEST_F(SqlManagerTest, AGoldenSaveIsReadAndWrittenBackByteForByte) {
    RestartWith(Golden("bytes"));
    EXPECT_FALSE(SqlManager::IsNewPlayer());
    std::filesystem::remove(SaveFile());

#define REWRITE(Record, ...) SqlManager::Update(SqlManager::SelectOne<Record>().value());
    TABLE_RECORDS(REWRITE)
#undef REWRITE
    RunFrame();

    EXPECT_EQ(SqlManager::Test_GetJson(), Golden("json"));
    EXPECT_TRUE(Engine::Files::Read(SaveFile()) == Golden("bytes"));
}

TEST_F(SqlManagerTest, AStartWithoutASaveIsANewPlayerWithDefaultPreferences) {
    PlayerPrefs::SetInt("BgmState", 1);
    RunFrame();
    EXPECT_FALSE(SqlManager::Exists(SqlManager::SavePath));
    Restart();
    EXPECT_TRUE(SqlManager::IsNewPlayer());
    EXPECT_FALSE(PlayerPrefs::HasKey("BgmState"));

    PlayerPrefs::SetInt("BgmState", 1);
    AddPlayer();
    AddItem();
    Restart();  // No frame has ended, so it is the shutdown that saves.
    EXPECT_FALSE(SqlManager::IsNewPlayer());
    EXPECT_TRUE(PlayerPrefs::HasKey("BgmState"));
    EXPECT_THAT(SqlManager::Select<DB_Item>(), SizeIs(1));

    // The JSON null is no save, and nothing to keep aside, whatever space stands around it.
    for (const auto* text : {"null", " null", "null\n", "\r\n\tnull \n"}) {
        RestartWith(AesTools::EncryptString(text));
        EXPECT_TRUE(SqlManager::IsNewPlayer()) << text;
        EXPECT_THAT(log.TakeErrors(), IsEmpty()) << text;
    }
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(environment.dataFolder))
        files.push_back(entry.path().filename().string());
    EXPECT_THAT(files, Not(Contains(HasSubstr("damaged"))));
}

TEST_F(SqlManagerTest, KnowsTheFirstStartOfEachUtcDay) {
    const auto isFirstAfter = [this](std::int64_t seconds) {
        Jump(seconds);
        Restart();
        return SqlManager::IsFirstLogin();
    };
    EXPECT_TRUE(SqlManager::IsFirstLogin());
    AddPlayer();
    EXPECT_FALSE(isFirstAfter(12 * TimeTool::Hour - 1));
    EXPECT_TRUE(isFirstAfter(1));

    PlayerPrefs::SetString("FirstLogin", "soon");
    EXPECT_TRUE(isFirstAfter(0));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_FALSE(isFirstAfter(0));
}

TEST_F(SqlManagerTest, WhicheverStepOfASaveFailsTheFileIsOldOrNewAndTheSaveIsRetriedQuietly) {
    AddItem();
    RunFrame();
    for (const auto step : {Step::Create, Step::Write, Step::Flush, Step::Close, Step::Rename,
                            Step::OpenFolder, Step::FlushFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        const auto before = ItemsOnDisk();
        const auto savedAt = SqlManager::GetLastUpdateTime();
        {
            const FullDisk disk(step);
            AddItem();
            Jump(10);
            log.TakeInfos();
            Wait(0.2);
            EXPECT_EQ(ItemsOnDisk(), step > Step::Rename ? before + 1 : before);
            EXPECT_EQ(SqlManager::GetLastUpdateTime(), savedAt);
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No space left")));
            EXPECT_THAT(log.TakeInfos(), IsEmpty());
        }
        Wait(0.8);  // to the next try, a second after the failed one
        EXPECT_EQ(ItemsOnDisk(), before + 1);
        EXPECT_EQ(SqlManager::GetLastUpdateTime(), TimeTool::GetCurTime());
    }
}

TEST_F(SqlManagerTest, AFailingSaveIsTriedAtAPaceThatSlowsAndChangesInBetweenAddNoTries) {
    AddPlayer();
    RunFrame();
    const auto gapsBetween = [](const std::vector<double>& times) {
        std::vector<long> gaps;
        for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(std::lround(times[i] - times[i - 1]));
        return gaps;
    };
    for (const int stretch : {100, 2}) {
        SCOPED_TRACE(stretch);
        {
            const FullDisk disk(Step::Write);
            // A change every second, and every frame for the first.
            for (int frame = 0; frame < 60; ++frame) {
                AddItem();
                RunFrame();
            }
            for (int second = 1; second < stretch; ++second) {
                AddItem();
                Wait(1);
            }
            log.TakeErrors();
            const std::vector<long> doubling = {1, 2, 4, 8, 16, 30, 30};
            EXPECT_EQ(gapsBetween(disk.times), stretch > 2 ? doubling : std::vector<long>{1});
        }
        Wait(30);
        EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
    }
}

TEST_F(SqlManagerTest, TheShutdownTriesAFailedSaveOnceMore) {
    {
        const FullDisk disk(Step::Write);
        AddPlayer();
        AddItem();
        RunFrame();
        log.TakeErrors();
    }
    Restart();
    EXPECT_EQ(ItemsOnDisk(), 1u);
}

TEST_F(SqlManagerTest, TheWatcherHearsOnceThatSavesFailAndWhyAndOnceThatTheyResume) {
    const std::optional<std::error_code> full = std::make_error_code(std::errc::no_space_on_device);
    const std::optional<std::error_code> readOnly = std::make_error_code(std::errc::read_only_file_system);
    std::vector<std::optional<std::error_code>> heard;
    SqlManager::SetWatcher([&](std::optional<std::error_code> failure) { heard.push_back(failure); });
    AddItem();
    RunFrame();
    for (const auto step : {Step::Create, Step::Rename}) {
        SCOPED_TRACE(static_cast<int>(step));
        heard.clear();
        {
            FullDisk disk(step);
            AddItem();
            Wait(0.2);
            AddItem();
            Wait(2);
            EXPECT_THAT(heard, ElementsAre(full));
            disk.error = EROFS;
            Wait(2);
            EXPECT_THAT(heard, ElementsAre(full, readOnly));
            // Each cause reaches the log once, the later one too.
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No space left"), HasSubstr("Read-only")));
        }
        Wait(4);
        AddItem();
        Wait(0.2);
        EXPECT_THAT(heard, ElementsAre(full, readOnly, std::nullopt));
        EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
    }
}

TEST_F(SqlManagerTest, WhatIsWrittenAheadOfTheExitIsNotWrittenAgainByIt) {
    AddPlayer();
    RunFrame();
    const CountedWrites counted;
    // A change between two frames, as a quit signal finds it.
    AddItem();
    SqlManager::WriteWhatIsDue();
    EXPECT_EQ(counted.writes, 1);
    EXPECT_EQ(ItemsOnDisk(), 1u);
    StopServices();
    EXPECT_EQ(counted.writes, 1);
    StartServices();
}

TEST_F(SqlManagerTest, AnExitWhileSavesFailTriesOnceAndDoesNotWaitForTheDisk) {
    std::vector<std::optional<std::error_code>> heard;
    for (const bool isChangePending : {false, true}) {
        SCOPED_TRACE(isChangePending);
        SqlManager::SetWatcher([&](std::optional<std::error_code> failure) { heard.push_back(failure); });
        FullDisk disk(Step::Write);
        AddItem();
        Wait(0.2);
        if (isChangePending) AddItem();
        log.TakeErrors();
        heard.clear();
        disk.attempts = 0;
        StopServices();
        EXPECT_EQ(disk.attempts, 1);
        EXPECT_THAT(heard, IsEmpty());
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No space left")));
        StartServices();
    }
}

TEST_F(SqlManagerTest, TheExitTriesAFailingSaveOnceAndItsEndWritesOnlyWhatChangesAfter) {
    // What comes between the exit's save and the store's end: nothing, a change, or a change and a frame.
    enum class After { Nothing, Change, ChangeAndFrame };
    AddPlayer();
    RunFrame();
    for (const bool wereSavesFailing : {false, true}) {
        for (const auto after : {After::Nothing, After::Change, After::ChangeAndFrame}) {
            SCOPED_TRACE(testing::Message() << wereSavesFailing << static_cast<int>(after));
            const auto onDisk = ItemsOnDisk();
            {
                const FullDisk disk(Step::Write);
                if (wereSavesFailing) {
                    AddItem();
                    RunFrame();
                }
                AddItem();
                SqlManager::WriteWhatIsDue();
                EXPECT_EQ(disk.attempts, wereSavesFailing ? 2 : 1);
                log.TakeErrors();
            }
            const CountedWrites counted;
            if (after != After::Nothing) AddItem();
            if (after == After::ChangeAndFrame) RunFrame();
            const auto inStore = SqlManager::Select<DB_Item>().size();
            StopServices();
            EXPECT_EQ(counted.writes, after == After::Nothing ? 0 : 1);
            StartServices();
            EXPECT_EQ(ItemsOnDisk(), after == After::Nothing ? onDisk : inStore);
        }
    }
}

TEST_F(SqlManagerTest, AnExitsSaveMadeOffTheMainThreadTellsNoPageThatSavesWorkAgain) {
    std::vector<std::optional<std::error_code>> heard;
    SqlManager::SetWatcher([&](std::optional<std::error_code> failure) { heard.push_back(failure); });
    AddPlayer();
    {
        const FullDisk disk(Step::Write);
        RunFrame();
        log.TakeErrors();
    }
    // As the bounded exit makes it, while the main thread may be drawing the pages.
    std::thread(SqlManager::WriteWhatIsDue).join();
    EXPECT_THAT(heard, ElementsAre(std::make_error_code(std::errc::no_space_on_device)));
    EXPECT_THAT(SqlManager::Test_GetJson(), HasSubstr("林远"));
}

TEST_F(SqlManagerTest, ADamagedSaveIsMovedAsideAndNeverOverAnEarlierOne) {
    const std::vector<std::string> damaged = {"", Golden("bytes").substr(0, 1000),
                                              AesTools::EncryptString("{\"a\":")};
    for (const auto& bytes : damaged) {
        RestartWith(bytes);
        EXPECT_TRUE(SqlManager::IsNewPlayer());
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("PlayerData.bytes.damaged-")));
        AddItem();
    }
    auto stamp = TimeTool::GetCurTime();
    for (const auto& bytes : damaged) {
        EXPECT_EQ(Engine::Files::Read(SaveFile(fmt::format(".damaged-{}", stamp++))), bytes);
    }
}

TEST_F(SqlManagerTest, TheSpareOfADamagedOrMissingSaveIsOpenedIfItSignsInAndIsNeverWrittenOver) {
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
            const auto stamped = fmt::format("PlayerData.bytes.damaged-{}", TimeTool::GetCurTime());
            const auto onlyTheLink = Files{{save, "link"}};

            StartServices();
            EXPECT_EQ(SqlManager::IsNewPlayer(), !row.opens);
            EXPECT_EQ(PlayerPrefs::HasKey("BgmState"), row.opens);
            using Kind = SqlManager::Recovery::Kind;
            const auto kind = !row.isSaveDamaged                    ? Kind::LoneSpareFound
                              : row.opens                           ? Kind::SpareOpened
                              : row.afterStart.contains(asideSpare) ? Kind::BothSetAside
                                                                    : Kind::DamagedSetAside;
            const auto recovery = SqlManager::TakeRecovery();
            EXPECT_EQ(recovery.has_value(), row.isSaveDamaged || row.opens);
            if (recovery) {
                EXPECT_EQ(recovery->kind, kind);
                EXPECT_EQ(recovery->damaged.empty(), !row.isSaveDamaged);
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
                EXPECT_EQ(SqlManager::GoOnFromLoneSpare(), SqlManager::GoneOn::InPlace);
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
TEST_F(SqlManagerTest, ALoneSpareWaitsForThePlayersChoiceAndIsNeverLost) {
    namespace fs = std::filesystem;
    using GoneOn = SqlManager::GoneOn;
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
        std::optional<GoneOn> goneOn;  // or else the start over is refused and goes on in memory
        const char* role;              // or else a new player
        std::map<std::string, std::string> files;
    };
    const std::string save = "PlayerData.bytes", tmp = "PlayerData.bytes.tmp", kept = "kept", aside = "aside";
    const auto damaged = AesTools::EncryptString("{\"a\":");
    const std::vector<Row> rows = {
        {"go on", Choice::GoOn, nullptr, 0, false, GoneOn::InPlace, "spare", {{save, "spare"}}},
        {"go on after a save arrived",
         Choice::GoOn,
         &arrived,
         0,
         false,
         GoneOn::SaveArrived,
         "林远",
         {{save, "arrived"}, {kept, "spare"}}},
        {"go on after a damaged save arrived",
         Choice::GoOn,
         &damaged,
         0,
         false,
         GoneOn::SaveArrived,
         "spare",
         {{save, "spare"}, {aside, "damaged"}}},
        {"go on in a read-only folder",
         Choice::GoOn,
         nullptr,
         EROFS,
         true,
         GoneOn::InMemory,
         "spare",
         {{tmp, "spare"}}},
        {"go on beside an immutable spare",
         Choice::GoOn,
         nullptr,
         EPERM,
         false,
         GoneOn::InMemory,
         "spare",
         {{tmp, "spare"}}},
        {"start over", Choice::StartOver, nullptr, 0, false, {}, nullptr, {{kept, "spare"}}},
        {"start over beside an immutable spare",
         Choice::StartOver,
         nullptr,
         EPERM,
         false,
         GoneOn::InMemory,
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
        for (const auto& entry : fs::directory_iterator(environment.dataFolder))
            if (entry.path().filename().string().starts_with("PlayerData")) fs::remove(entry);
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
        EXPECT_EQ(asked->kind, SqlManager::Recovery::Kind::LoneSpareFound);
        EXPECT_EQ(asked->spare, SaveFile(".tmp"));
        EXPECT_THAT(asked->keptAs.filename().string(), StartsWith("PlayerData.bytes.kept-"));
        EXPECT_EQ(filesNow(), (std::map<std::string, std::string>{{tmp, "spare"}}));
        EXPECT_TRUE(PlayerPrefs::HasKey("BgmState"));

        if (row.arriving) std::ofstream(SaveFile(), std::ios::binary) << *row.arriving;
        std::optional<RefusedRename> refused;
        if (row.renameError) refused.emplace(row.renameError, row.isFolderReadOnly);
        std::optional<GoneOn> goneOn;
        std::optional<fs::path> keptAs;
        if (row.choice == Choice::GoOn) {
            goneOn = SqlManager::GoOnFromLoneSpare();
        } else {
            keptAs = SqlManager::StartOverBesideLoneSpare();
            EXPECT_EQ(keptAs.has_value(), !row.goneOn);
            if (!keptAs) goneOn = GoneOn::InMemory;
            if (keptAs) {
                EXPECT_EQ(*keptAs, asked->keptAs);
            }
        }
        EXPECT_EQ(goneOn, row.goneOn);
        EXPECT_FALSE(SqlManager::IsAskingAboutLoneSpare());
        EXPECT_EQ(filesNow(), row.files);
        EXPECT_EQ(SqlManager::IsNewPlayer(), !row.role);
        EXPECT_EQ(PlayerPrefs::HasKey("BgmState"), row.role != nullptr);
        if (row.role) {
            EXPECT_EQ(roleName(), row.role == std::string("spare") ? spareRole : row.role);
        }
        if (goneOn == GoneOn::SaveArrived) {
            const auto told = SqlManager::TakeRecovery();
            ASSERT_TRUE(told.has_value());
            const bool isKept = row.files.contains(kept);
            EXPECT_EQ(told->kind, isKept ? SqlManager::Recovery::Kind::LoneSpareKept
                                         : SqlManager::Recovery::Kind::SpareOpened);
            if (isKept) {
                EXPECT_EQ(told->keptAs, asked->keptAs);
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
TEST_F(SqlManagerTest, ASpareThatCannotBeReadIsNeverWrittenOver) {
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
            for (const auto& entry : fs::directory_iterator(environment.dataFolder))
                if (entry.path().filename().string().starts_with("PlayerData")) fs::remove(entry);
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
                EXPECT_EQ(recovery->kind, SqlManager::Recovery::Kind::BothSetAside);
                EXPECT_EQ(fs::file_size(recovery->spare), size);
                EXPECT_FALSE(fs::exists(SaveFile(".tmp")));
            } else {
                std::string refusal;
                try {
                    StartServices();
                } catch (const std::exception& error) {
                    refusal = error.what();
                }
                EXPECT_THAT(refusal, AllOf(HasSubstr(SaveFile(".tmp").string()), HasSubstr(row.cause)));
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
TEST_F(SqlManagerTest, AStartCutShortWhileItSetsADamagedSaveAsideLosesNoCopy) {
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
                for (const auto& entry : fs::directory_iterator(environment.dataFolder))
                    if (entry.path().filename().string().starts_with("PlayerData")) fs::remove(entry);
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
TEST_F(SqlManagerTest, ANameTakenWhileADamagedSaveIsSetAsideGivesWayToTheNextFreeOne) {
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
    using Kind = SqlManager::Recovery::Kind;
    const std::pair<const char*, Kind> spares[] = {
        {"", Kind::DamagedSetAside}, {"good", Kind::SpareOpened}, {"bad", Kind::BothSetAside}};
    for (const auto& [spare, kind] : spares) {
        SCOPED_TRACE(spare);
        StopServices();
        for (const auto& entry : fs::directory_iterator(environment.dataFolder))
            if (entry.path().filename().string().starts_with("PlayerData")) fs::remove(entry);
        if (spare == std::string("good"))
            std::ofstream(SaveFile(".tmp"), std::ios::binary) << Golden("bytes");
        if (spare == std::string("bad")) std::ofstream(SaveFile(".tmp"), std::ios::binary) << "not a save";
        std::ofstream(SaveFile(), std::ios::binary) << damaged;
        const auto stamp = TimeTool::GetCurTime();
        const auto first = SaveFile(fmt::format(".damaged-{}", stamp));
        {
            const Squatter squatter(kind == Kind::BothSetAside ? fs::path(first.string() + ".spare") : first);
            StartServices();
        }
        const auto recovery = SqlManager::TakeRecovery();
        ASSERT_TRUE(recovery.has_value());
        EXPECT_EQ(recovery->kind, kind);
        EXPECT_EQ(Engine::Files::Read(recovery->damaged), damaged);
        EXPECT_EQ(
            Engine::Files::Read(kind == Kind::BothSetAside ? fs::path(first.string() + ".spare") : first),
            "someone else's");
        log.TakeErrors();
        Jump(10);
    }
}

TEST_F(SqlManagerTest, ASaveThatCannotBeReadAtAllStopsTheStartAndKeepsThePreferences) {
    PlayerPrefs::SetInt("BgmState", 1);
    std::filesystem::create_directory(SaveFile());
    EXPECT_THAT([this] { Restart(); }, ThrowsMessage<std::exception>(HasSubstr(SaveFile().string())));
    EXPECT_TRUE(PlayerPrefs::HasKey("BgmState"));
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(SqlManagerTest, AReadOnlyStoreDoesNotDisplaceTheSave) {
    AddItem();
    bool isExist = false;
    const auto opponent = JsonSql::GetJsonSql("{}", {}, isExist);
    opponent->Insert(DB_Item(std::int64_t{4}, 5, 6));
    RunFrame();
    EXPECT_EQ(ItemsOnDisk(), 1u);
}

TEST_F(SqlManagerTest, DeletedDataStaysDeleted) {
    AddItem();
    RunFrame();
    {
        const FullDisk disk(Step::Write);
        AddItem();
        RunFrame();
        log.TakeErrors();
    }
    SqlManager::ClearData();
    RunFrame();
    AddItem();
    RunFrame();
    AddItem();
    Restart();
    EXPECT_TRUE(SqlManager::IsNewPlayer());

    // A delete cut short at any of its removals, as a crash would cut it, leaves no spare alone for the next
    // start to offer back: the save is gone with its spares, or still there.
    struct CutShort : Engine::Files::Interceptor {
        explicit CutShort(int cut) : left(cut) {}
        int Before(Step step, const std::filesystem::path&) override {
            return step == Step::Unlink && --left <= 0 ? EIO : 0;
        }
        int left;
    };
    for (const int cut : {1, 2, 3}) {
        SCOPED_TRACE(cut);
        AddPlayer();
        RunFrame();
        AddItem();
        RunFrame();
        ASSERT_TRUE(std::filesystem::exists(SaveFile(".tmp")));
        {
            const CutShort crash(cut);
            try {
                SqlManager::ClearData();
            } catch (const std::system_error&) {
            }
        }
        StopServices();
        StartServices();
        EXPECT_FALSE(SqlManager::TakeRecovery().has_value());
        EXPECT_EQ(SqlManager::IsNewPlayer(), !std::filesystem::exists(SaveFile()));
        log.TakeErrors();
    }
}

TEST_F(SqlManagerTest, IdentifiersRiseAboveAllStoredOnesWhateverTheClockDoes) {
    const DB_Item first(std::int64_t{1}, 2, 3);
    EXPECT_EQ(first.guid, (1'749'988'800'000 - 1'288'834'974'657) << 22 | 0x21000);

    Jump(TimeTool::Day);
    DB_Pet pet(std::int64_t{1}, 2);
    Jump(TimeTool::Day);
    const auto nested = pet.attrs.emplace_back(pet.guid, BattleAttrType::Hit, 1).guid;
    SqlManager::Insert(pet);
    AddPlayer();
    Jump(-3 * TimeTool::Day);
    EXPECT_GT(DB_Pet(std::int64_t{1}, 2).guid, pet.guid);

    Restart();
    EXPECT_THAT(SqlManager::Select<DB_Pet>(), SizeIs(1));
    auto last = nested;
    for (int i = 0; i < 5000; ++i) {
        const auto next = DB_Pet_Attr(1, BattleAttrType::Hit, 1).guid;
        ASSERT_EQ(next, std::exchange(last, next) + 1) << "reading drew none, and none repeats";
    }

    Jump(-2'000'000'000);  // to before 1970
    EXPECT_EQ(DB_Pet_Attr(1, BattleAttrType::Hit, 1).guid, last + 1);
    EXPECT_EQ(TimeTool::GetCurTime(), 0u);
}

TEST_F(SqlManagerTest, IdentifiersStepAroundStoredOnesNearTheTopAndNeverRunOut) {
    constexpr auto reach = RecordIds::Reach;
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    const auto item = [](std::int64_t guid) {
        return fmt::format(R"({{"config_id": 1, "count": 1, "role_guid": 1, "guid": {}}})", guid);
    };
    RestartWith(AesTools::EncryptString(fmt::format(
        R"({{"GameLogic.DB_Item": {{"data": [{}, {}, {}]}},
            "GameLogic.DB_Plant": {{"data": [{{"index": "first", "guid": {}}}]}},
            "GameLogic.DB_Pet": {{"data": [{{"attrs": [{{"guid": {}}}], "guid": 5}}]}},
            "GameLogic.DB_User": {{"data": [{{"guid": 1}}]}},
            "GameLogic.DB_Role": {{"data": [{{"name": "林远", "user_guid": 1, "guid": 1}}]}}}})",
        item(reach), item(top), item(reach + 1), reach + 2, reach + 4)));
    EXPECT_THAT(SqlManager::Select<DB_Item>(), SizeIs(3));
    log.TakeErrors();

    std::vector<std::int64_t> made;
    for (int i = 0; i < 3; ++i) made.push_back(DB_Item(std::int64_t{1}, 1, 1).guid);
    EXPECT_THAT(made, ElementsAre(reach + 3, reach + 5, reach + 6));
}

TEST_F(SqlManagerTest, ASaveUploadsAtMostOnceAMinuteWhileConnected) {
    bool isConnected = false;
    std::vector<std::string> uploads;
    SqlManager::SetUplink(
        {[&] { return isConnected; }, [&](const std::string& text) { uploads.push_back(text); }});
    const auto uploadsAfter = [&](std::int64_t seconds) {
        AddItem();
        Jump(seconds);
        return uploads.size();
    };

    EXPECT_EQ(uploadsAfter(0), 0u);
    isConnected = true;
    EXPECT_EQ(uploadsAfter(0), 1u);
    EXPECT_EQ(uploadsAfter(60), 1u);
    EXPECT_EQ(uploadsAfter(1), 2u);
    EXPECT_EQ(uploadsAfter(-1), 3u);
    EXPECT_EQ(uploads.back(), SqlManager::Test_GetJson());

    SqlManager::SetUplink(
        {[] { return true; }, [](const std::string&) { throw std::length_error("too big"); }});
    uploadsAfter(61);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("too big"));
    EXPECT_EQ(ItemsOnDisk(), 6u);
}

TEST_F(SqlManagerTest, AnAcknowledgedUploadOnlyMovesTheSaveTimeForward) {
    PlayerPrefs::SetString("LastUpdateDataTime", "12x");
    EXPECT_EQ(SqlManager::GetLastUpdateTime(), 0u);
    SqlManager::UpdateDataTime();
    const auto now = TimeTool::GetCurTime();
    Jump(-5);
    SqlManager::UpdateDataTime();
    EXPECT_EQ(SqlManager::GetLastUpdateTime(), now);
}

TEST_F(SqlManagerTest, TheServersCopyReplacesFileAndOpenStoreOrNothing) {
    AddItem();
    AddItem();
    RunFrame();
    const auto* const nameless = R"({"GameLogic.DB_User": {"data": [{"guid": 1}]},
                                     "GameLogic.DB_Role": {"data": [{"user_guid": 1, "guid": 2}]}})";
    // A copy that would sign in, but for a formation of more slots than a battle has.
    const auto formation = [](int slots) {
        std::string units;
        for (int i = 0; i < slots; ++i) units += i == 0 ? "{}" : ",{}";
        return R"({"GameLogic.DB_User": {"data": [{"guid": 1}]},
                   "GameLogic.DB_Role": {"data": [{"user_guid": 1, "guid": 2, "name": "林远"}]},
                   "GameLogic.DB_Battle_Plan": {"data": [{"role_guid": 2, "guid": 3, "battle_units": [)" +
               units + "]}]}}";
    };
    const std::string crowded = formation(11);
    for (const std::string bad :
         {"", "{", "{}", R"({"GameLogic.DB_Role":{"data":[5]}})", nameless, crowded.c_str()}) {
        EXPECT_FALSE(SqlManager::SaveServerData(bad)) << bad;
    }
    {
        const FullDisk disk(Step::Rename);
        EXPECT_FALSE(SqlManager::SaveServerData(Golden("json")));
    }
    log.TakeErrors();
    EXPECT_THAT(SqlManager::Select<DB_Item>(), SizeIs(2));
    EXPECT_EQ(ItemsOnDisk(), 2u);

    AddItem();  // A save of the old store is pending.
    ASSERT_TRUE(SqlManager::SaveServerData(Golden("json")));
    RunFrame();
    EXPECT_EQ(SqlManager::Test_GetJson(), Golden("json"));
    EXPECT_GT(DB_Item(std::int64_t{1}, 2, 3).guid, SqlManager::SelectOne<DB_Item>()->guid);

    AddItem();
    RunFrame();
    EXPECT_EQ(ItemsOnDisk(), 2u);
}

using StoreTryOutTest = ConfigFixture;

TEST_F(StoreTryOutTest, OpensTheStoreAndLeavesARoleInIt) {
    Engine::GameObject::Create("TryOut")->AddComponent<DataManagerTest>();
    RunFrame();
    Restart();
    Start<SqlManager>();
    EXPECT_EQ(SqlManager::SelectOne<DB_Role>().value().name, "test1");
}

}  // namespace
