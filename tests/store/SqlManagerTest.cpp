/*
 * Exercises the save store from start to shutdown: records change in memory, the end of a frame
 * writes them to one encrypted file, and a restart reads them back. The fixture moves the clock
 * and the frames by hand, while FullDisk makes a chosen file step fail for as long as it lives and
 * CountedWrites counts the writes. Most tests follow one pattern: change a record, let a frame, a
 * wait or a stop happen, then compare the file, the log and what the watcher heard. Changes wait
 * in memory until a save succeeds, so the scope in which a disk fails decides which try can get
 * through.
 */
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
#include "support/store/SaveFixture.h"

using namespace GameLogic;
using namespace testing;
using Engine::PlayerPrefs;
using Engine::Files::Step;

namespace {

using SqlManagerTest = SaveFixture;

TEST_F(SqlManagerTest, AGoldenSaveIsReadAndWrittenBackByteForByte) {
    RestartWith(Golden("bytes"));
    EXPECT_FALSE(SqlManager::IsNewPlayer());
    // With the old file gone, the last comparison can pass only on bytes written anew.
    std::filesystem::remove(SaveFile());

// Updating a record with its own value marks the store as changed without altering it. The call to
// value() throws on an empty table, so the golden save needs a record for every entry of
// TABLE_RECORDS.
#define REWRITE(Record, ...) SqlManager::Update(SqlManager::SelectOne<Record>().value());
    TABLE_RECORDS(REWRITE)
#undef REWRITE
    RunFrame();

    EXPECT_EQ(SqlManager::Test_GetJson(), Golden("json"));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the encrypted bytes.
    EXPECT_TRUE(Engine::Files::Read(SaveFile()) == Golden("bytes"));
}

TEST_F(SqlManagerTest, AStartWithoutASaveIsANewPlayerWithDefaultPreferences) {
    PlayerPrefs::SetInt("BgmState", 1);
    RunFrame();
    // A preference by itself gives the store nothing to save, so the next start still counts as a
    // new player's and wipes the preference.
    EXPECT_FALSE(SqlManager::Exists(SqlManager::SavePath));
    Restart();
    EXPECT_TRUE(SqlManager::IsNewPlayer());
    EXPECT_FALSE(PlayerPrefs::HasKey("BgmState"));

    PlayerPrefs::SetInt("BgmState", 1);
    // Once a player is stored, the restart is no longer a new start and the same preference
    // survives.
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
    // The day is judged when the services start, hence a restart after every jump.
    const auto isFirstAfter = [this](std::int64_t seconds) {
        Jump(seconds);
        Restart();
        return SqlManager::IsFirstLogin();
    };
    EXPECT_TRUE(SqlManager::IsFirstLogin());
    AddPlayer();
    // The test clock starts at noon UTC. Twelve hours less a second gives 23:59:59 on the same
    // day, and one second more crosses midnight.
    EXPECT_FALSE(isFirstAfter(12 * TimeTool::Hour - 1));
    EXPECT_TRUE(isFirstAfter(1));

    // A stored day that can't be read counts as a first login and logs one error. That start also
    // replaces the bad value, so the next one on the same day is not the first.
    PlayerPrefs::SetString("FirstLogin", "soon");
    EXPECT_TRUE(isFirstAfter(0));
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
    EXPECT_FALSE(isFirstAfter(0));
}

TEST_F(SqlManagerTest, WhicheverStepOfASaveFailsTheFileIsOldOrNewAndTheSaveIsRetriedQuietly) {
    AddItem();
    RunFrame();
    // The steps are listed in the order a save takes them. Each round adds one item, fails at its
    // step, then lets the retry succeed, so the next round starts from a complete file.
    for (const auto step : {Step::Create, Step::Write, Step::Flush, Step::Close, Step::Rename,
                            Step::OpenFolder, Step::FlushFolder}) {
        SCOPED_TRACE(static_cast<int>(step));
        const auto before = ItemsOnDisk();
        const auto savedAt = SqlManager::GetLastUpdateTime();
        {
            const FullDisk disk(step);
            AddItem();
            // Moving the clock makes a wrongly updated save time visible, since savedAt is now ten
            // seconds old.
            Jump(10);
            log.TakeInfos();
            Wait(0.2);
            // This relies on the order of the enum. Once the rename is done the new file is in
            // place, so a failure in OpenFolder or FlushFolder already shows the extra item,
            // whereas a failure up to Rename leaves the old count.
            EXPECT_EQ(ItemsOnDisk(), step > Step::Rename ? before + 1 : before);
            // Even when the new file is in place, a failed folder step makes the whole save count
            // as failed: the time stands still and a retry follows.
            EXPECT_EQ(SqlManager::GetLastUpdateTime(), savedAt);
            // Several frames pass in 0.2 seconds, so a single error also shows that the save is
            // not retried on every frame.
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
    // Turns the times of the tries into whole seconds between them, rounded because a try falls on
    // a frame and not exactly on the second. One try gives no gaps.
    const auto gapsBetween = [](const std::vector<double>& times) {
        std::vector<long> gaps;
        for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(std::lround(times[i] - times[i - 1]));
        return gaps;
    };
    // The short second stretch shows that a successful save resets the pace: its first gap is 1
    // again and not 30.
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
            // The gap doubles up to a limit of 30 seconds. These seven add up to 91, and the next
            // try would come at 121, so a stretch of 100 seconds sees just these. Two seconds see
            // the first try and one retry.
            const std::vector<long> doubling = {1, 2, 4, 8, 16, 30, 30};
            EXPECT_EQ(gapsBetween(disk.times), stretch > 2 ? doubling : std::vector<long>{1});
        }
        // No gap is longer than 30 seconds, so the pending retry has had its turn by then,
        // whatever pace the stretch had reached.
        Wait(30);
        EXPECT_EQ(ItemsOnDisk(), SqlManager::Select<DB_Item>().size());
    }
}

TEST_F(SqlManagerTest, TheShutdownTriesAFailedSaveOnceMore) {
    {
        const FullDisk disk(Step::Write);
        AddPlayer();
        AddItem();
        // The failed try happens in this frame. No time passes before the restart, so the
        // one-second retry never comes due and the shutdown itself has to write the item.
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
    // A failure arrives as its error code, and nullopt means that saves work again.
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
            // A further change while saves fail must not produce a second call. By the end of this
            // wait the disk has refused tries at about 0 and 1 seconds, and the watcher has heard
            // one.
            AddItem();
            Wait(2);
            EXPECT_THAT(heard, ElementsAre(full));
            // The cause changes while saves are still failing. The next try, about 3 seconds after
            // the first, reports the new code, because a different reason is news even without a
            // success in between.
            disk.error = EROFS;
            Wait(2);
            EXPECT_THAT(heard, ElementsAre(full, readOnly));
            // Each cause reaches the log once, the later one too.
            EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("No space left"), HasSubstr("Read-only")));
        }
        // The fourth try is due about 7 seconds after the first, which this wait covers. It
        // succeeds and sends nullopt, and the ordinary save after it sends nothing more.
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
    // Writes at once, without waiting for the frame to end.
    SqlManager::WriteWhatIsDue();
    EXPECT_EQ(counted.writes, 1);
    EXPECT_EQ(ItemsOnDisk(), 1u);
    // Stopping normally saves what is pending. The change has already been written, so the count
    // stays at 1.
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
        // The first failure happens here, and 0.2 seconds is well short of the retry, so the stop
        // falls between two tries.
        AddItem();
        Wait(0.2);
        if (isChangePending) AddItem();
        log.TakeErrors();
        heard.clear();
        // Counting from zero here leaves just the tries made by the exit. One is made whether or
        // not another change came after the failure.
        disk.attempts = 0;
        StopServices();
        EXPECT_EQ(disk.attempts, 1);
        // The failure before the stop was cleared from the list, so this shows that the exit's own
        // failed try goes to the log and not to the watcher.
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
    // Saves that were already failing and a first failure at the exit must end the same way, so
    // each is combined with all three sequels.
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
                // With saves failing beforehand, the frame made the first try and WriteWhatIsDue
                // the second. Otherwise the exit's try is the first.
                EXPECT_EQ(disk.attempts, wereSavesFailing ? 2 : 1);
                log.TakeErrors();
            }
            const CountedWrites counted;
            // The disk works again from here on, so whether a write happens depends on the store
            // alone.
            if (after != After::Nothing) AddItem();
            if (after == After::ChangeAndFrame) RunFrame();
            // Counted while the store is still open. It includes the items whose saves failed,
            // since one later write carries the whole store.
            const auto inStore = SqlManager::Select<DB_Item>().size();
            StopServices();
            // Without a new change the exit's failed save is not tried again, even on a working
            // disk, and the file keeps its earlier count. A new change causes exactly one write,
            // with or without a frame before the stop.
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
    // The save made on the thread succeeds, yet the list holds just the earlier failure: no
    // nullopt is sent from outside the main thread.
    EXPECT_THAT(heard, ElementsAre(std::make_error_code(std::errc::no_space_on_device)));
    EXPECT_THAT(SqlManager::Test_GetJson(), HasSubstr("林远"));
}

TEST_F(SqlManagerTest, AReadOnlyStoreDoesNotDisplaceTheSave) {
    AddItem();
    bool isExist = false;
    // Opens a separate store from text. A record inserted there must not add to the player's save,
    // which gets the one item of the main store.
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
    // The failed save above is still waiting for its retry when the data is cleared. Neither that
    // retry nor the items added afterwards may bring the old player back.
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
        // The value of cut is the number of the first removal to fail. With 2, the first Unlink
        // passes and the second returns EIO, as does each one after it, because a crashed process
        // removes nothing more.
        explicit CutShort(int cut) : left(cut) {}
        int Before(Step step, const std::filesystem::path&) override {
            // The result is an errno value, and 0 lets the step go ahead. The counter goes down on
            // Unlink alone, since && skips it for other steps.
            return step == Step::Unlink && --left <= 0 ? EIO : 0;
        }
        int left;
    };
    for (const int cut : {1, 2, 3}) {
        SCOPED_TRACE(cut);
        AddPlayer();
        RunFrame();
        AddItem();
        // It takes a second save to leave a spare beside the file, and the assertion below makes
        // sure there is one to delete.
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
        // Either outcome of the cut is accepted, as long as the start agrees with the file: a new
        // player exactly when the save is gone.
        EXPECT_EQ(SqlManager::IsNewPlayer(), !std::filesystem::exists(SaveFile()));
        log.TakeErrors();
    }
}

TEST_F(SqlManagerTest, IdentifiersRiseAboveAllStoredOnesWhateverTheClockDoes) {
    const DB_Item first(std::int64_t{1}, 2, 3);
    // The subtraction comes first, then the shift, then the or: the time difference in
    // milliseconds fills the bits from 22 up, and 0x21000 the bits below.
    EXPECT_EQ(first.guid, (1'749'988'800'000 - 1'288'834'974'657) << 22 | 0x21000);

    Jump(TimeTool::Day);
    DB_Pet pet(std::int64_t{1}, 2);
    Jump(TimeTool::Day);
    // This identifier is the highest one stored, and it sits inside the pet's own list. A scan of
    // top-level records alone would miss it.
    const auto nested = pet.attrs.emplace_back(pet.guid, BattleAttrType::Hit, 1).guid;
    SqlManager::Insert(pet);
    AddPlayer();
    Jump(-3 * TimeTool::Day);
    // The clock now stands a day before the start of the test, so identifiers taken straight from
    // it would fall below the pet's.
    EXPECT_GT(DB_Pet(std::int64_t{1}, 2).guid, pet.guid);

    Restart();
    EXPECT_THAT(SqlManager::Select<DB_Pet>(), SizeIs(1));
    // The identifier drawn before the restart was never stored, so counting resumes right after
    // the nested one.
    auto last = nested;
    for (int i = 0; i < 5000; ++i) {
        const auto next = DB_Pet_Attr(1, BattleAttrType::Hit, 1).guid;
        // std::exchange hands back the previous identifier and stores the new one, so every round
        // checks for a step of exactly one.
        ASSERT_EQ(next, std::exchange(last, next) + 1) << "reading drew none, and none repeats";
    }

    Jump(-2'000'000'000);  // to before 1970
    EXPECT_EQ(DB_Pet_Attr(1, BattleAttrType::Hit, 1).guid, last + 1);
    // A clock set before 1970 reads as 0, while identifiers keep counting up regardless.
    EXPECT_EQ(TimeTool::GetCurTime(), 0u);
}

TEST_F(SqlManagerTest, IdentifiersStepAroundStoredOnesNearTheTopAndNeverRunOut) {
    constexpr auto reach = RecordIds::Reach;
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    const auto item = [](std::int64_t guid) {
        return fmt::format(R"({{"config_id": 1, "count": 1, "role_guid": 1, "guid": {}}})", guid);
    };
    // Taken are reach to reach + 2, reach + 4 inside a pet, and the largest 64-bit value. Counting
    // on from that largest value would overflow, so new identifiers use the gaps instead.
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
    // The first free number is reach + 3. The nested reach + 4 is skipped, and then 5 and 6
    // follow.
    EXPECT_THAT(made, ElementsAre(reach + 3, reach + 5, reach + 6));
}

TEST_F(SqlManagerTest, ASaveUploadsAtMostOnceAMinuteWhileConnected) {
    bool isConnected = false;
    std::vector<std::string> uploads;
    // The first function says whether there is a connection, and the second receives the text to
    // send.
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
    // Exactly 60 seconds after the last upload is still too early, and the 61st second lets the
    // next one through.
    EXPECT_EQ(uploadsAfter(60), 1u);
    EXPECT_EQ(uploadsAfter(1), 2u);
    // A clock that moves backwards must not block uploads until it has caught up, so this change
    // is sent at once.
    EXPECT_EQ(uploadsAfter(-1), 3u);
    EXPECT_EQ(uploads.back(), SqlManager::Test_GetJson());

    // An uplink that throws costs no more than a log entry. The file still gets all six items, one
    // for each call of uploadsAfter.
    SqlManager::SetUplink(
        {[] { return true; }, [](const std::string&) { throw std::length_error("too big"); }});
    uploadsAfter(61);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("too big"));
    EXPECT_EQ(ItemsOnDisk(), 6u);
}

TEST_F(SqlManagerTest, AnAcknowledgedUploadOnlyMovesTheSaveTimeForward) {
    PlayerPrefs::SetString("LastUpdateDataTime", "12x");
    // A stored time with trailing text is not read as 12 but counts as 0.
    EXPECT_EQ(SqlManager::GetLastUpdateTime(), 0u);
    SqlManager::UpdateDataTime();
    const auto now = TimeTool::GetCurTime();
    Jump(-5);
    SqlManager::UpdateDataTime();
    // The second acknowledgement comes with a clock five seconds earlier and leaves the later time
    // standing.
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
        // Joins empty slots with commas, so 3 gives "{},{},{}".
        for (int i = 0; i < slots; ++i) units += i == 0 ? "{}" : ",{}";
        return R"({"GameLogic.DB_User": {"data": [{"guid": 1}]},
                   "GameLogic.DB_Role": {"data": [{"user_guid": 1, "guid": 2, "name": "林远"}]},
                   "GameLogic.DB_Battle_Plan": {"data": [{"role_guid": 2, "guid": 3, "battle_units": [)" +
               units + "]}]}}";
    };
    const std::string crowded = formation(11);
    // The list mixes literals with nameless, so crowded joins it as a C string too. It has to be a
    // named variable to outlive the loop.
    for (const std::string bad :
         {"", "{", "{}", R"({"GameLogic.DB_Role":{"data":[5]}})", nameless, crowded.c_str()}) {
        EXPECT_FALSE(SqlManager::SaveServerData(bad)) << bad;
    }
    {
        const FullDisk disk(Step::Rename);
        // This copy is valid, but its rename fails, so the answer is false and both the file and
        // the open store keep their two items.
        EXPECT_FALSE(SqlManager::SaveServerData(Golden("json")));
    }
    log.TakeErrors();
    EXPECT_THAT(SqlManager::Select<DB_Item>(), SizeIs(2));
    EXPECT_EQ(ItemsOnDisk(), 2u);

    AddItem();  // A save of the old store is pending.
    ASSERT_TRUE(SqlManager::SaveServerData(Golden("json")));
    RunFrame();
    // The pending save belonged to the replaced store. If it still ran in this frame, it would put
    // the old items back over the server's copy.
    EXPECT_EQ(SqlManager::Test_GetJson(), Golden("json"));
    // The identifier counter also moves above the records that came with the copy.
    EXPECT_GT(DB_Item(std::int64_t{1}, 2, 3).guid, SqlManager::SelectOne<DB_Item>()->guid);

    AddItem();
    RunFrame();
    // One item comes from the copy and one was just added, so later saves write the new store.
    EXPECT_EQ(ItemsOnDisk(), 2u);
}

using StoreTryOutTest = ConfigFixture;

TEST_F(StoreTryOutTest, OpensTheStoreAndLeavesARoleInIt) {
    Engine::GameObject::Create("TryOut")->AddComponent<DataManagerTest>();
    RunFrame();
    // Reading the role after a restart shows that the component's record reached the save and not
    // just memory.
    Restart();
    Start<SqlManager>();
    EXPECT_EQ(SqlManager::SelectOne<DB_Role>().value().name, "test1");
}

}  // namespace
