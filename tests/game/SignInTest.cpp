/*
 * Checks what login, registration and a restart make of the stored game, from a first registration
 * through daily renewal to saves that cannot be used. Tests change records in memory or the JSON
 * of the save, move the clock, start the program again and compare the SYNC_ALL_DATA that the next
 * sign-in returns. Role changes made in memory pass through ComeBackAfter, which stores them
 * before the restart, while RestartWithEditedSave replaces the save file itself. SavesSetAside
 * then shows whether a save was kept aside as damaged or simply used.
 */
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "core/text/AesTools.h"
#include "core/time/TimeTool.h"
#include "engine/files/Files.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/SessionFixture.h"

using namespace GameLogic;
using namespace SmallGame;
using namespace testing;

namespace {

class SignInTest : public SessionFixture {
protected:
    static std::vector<int> Ids(const auto& list) {
        std::vector<int> ids;
        for (const auto& record : list) ids.push_back(record.config_id());
        return ids;
    }

    /// Stores the role as it is now, and starts the program again that much later.
    SYNC_ALL_DATA ComeBackAfter(std::int64_t seconds) {
        // The restarted program works from the store, so what a test changed on the role in memory
        // has to be written first. Other records need their own UpdateData before this call.
        gameData().UpdateData(role());
        Jump(seconds);
        Restart();
        return SignIn();
    }

    /// Changes the store text of the file, and starts the program again on it. Returns the new text. Without
    /// the spare, the save before it is gone as well.
    std::string RestartWithEditedSave(const std::function<void(nlohmann::json& store)>& edit,
                                      bool keepsSpare = true) {
        // The frame runs before the store is taken as JSON, and the file is replaced before the
        // restart that has to read it. The returned text is exactly what was written, so a test
        // can look for it among the saves set aside.
        RunFrame();
        auto store = nlohmann::json::parse(SqlManager::Test_GetJson());
        edit(store);
        const auto text = store.dump(2);
        SqlManager::WriteAllText(SqlManager::SavePath, text);
        if (!keepsSpare) std::filesystem::remove(environment.dataFolder / "PlayerData.bytes.tmp");
        Restart();
        return text;
    }

    /// The texts of the saves that were moved aside as damaged.
    std::vector<std::string> SavesSetAside() const {
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator(environment.dataFolder)) {
            const auto name = entry.path().filename().string();
            // ReadAllText takes the bare name here, not the full path, and gives plain text that
            // compares directly with the result of RestartWithEditedSave.
            if (name.starts_with("PlayerData.bytes.damaged-")) texts.push_back(SqlManager::ReadAllText(name));
        }
        return texts;
    }
};

TEST_F(SignInTest, ANewPlayerRegistersAndGetsTheStartingData) {
    std::vector<std::string> namesSent;
    session().sendRoleName = [&](const std::string& name) { namesSent.push_back(name); };
    // On an empty store the login reports that no player exists and pushes nothing. Creating the
    // role is left to the registration below.
    EXPECT_FALSE(Send<CS_LOGIN_REQ>().is_exist_player());
    EXPECT_THAT(Pushes(), IsEmpty());

    EXPECT_EQ(Send<CS_REGIST_REQ>(R"(acc: "a" name: "林远")").ret(), 0);
    ASSERT_THAT(Pushes(), ElementsAre("SYNC_ADD_LEVEL", "SYNC_ALL_DATA"));
    const auto all = Pushed<SYNC_ALL_DATA>()[0];
    EXPECT_EQ(all.role().ShortDebugString(),
              Make<PB_ROLE>(R"(name: "林远" map_id: 1 position {{}} last_receive_time: {} ls: 1500
                               plant_add_time: 600 guid: {} cur_tower_lv: 1 battle_map_id: 1)",
                            TimeTool::GetCurTime(), role().guid)
                  .ShortDebugString());
    EXPECT_THAT(Ids(all.items()), ElementsAre(Item::Gift));
    EXPECT_THAT(Ids(all.gongfas()), ElementsAre(GongFa::Starting));
    EXPECT_THAT(Ids(all.tasks()),
                ElementsAre(Task::WinBattles, Task::MakePills, Task::HarvestHerbs, Task::Forge));
    EXPECT_THAT(Ids(all.goods()), ElementsAre(Item::Iron, Item::Silver));
    EXPECT_THAT(all.goods(), Each(Property(&PB_GOODS::count, AllOf(Ge(10), Le(20)))));
    EXPECT_THAT(all.levels(), ElementsAre(Property(&PB_LEVEL::lv, 1)));
    EXPECT_THAT(all.towers(), SizeIs(10));
    EXPECT_THAT(namesSent, ElementsAre("林远"));

    // The whole store is compared as text, so a second registration that is refused with -1 cannot
    // have changed even one field unnoticed.
    const auto before = SqlManager::sql().ToString();
    EXPECT_EQ(Send<CS_REGIST_REQ>(R"(acc: "a" name: "苏晚")").ret(), -1);
    EXPECT_THAT(Pushes(), IsEmpty());
    EXPECT_EQ(SqlManager::sql().ToString(), before);
}

// One record of each kind is put beside the role, so that the snapshot taken before the restart
// covers all these lists. Only an hour passes, which keeps the daily renewal out of the
// comparison: the use count of 3 has to survive.
TEST_F(SignInTest, ComingBackOnTheSameDayFindsEverythingAsItWas) {
    SignIn();
    role().exp_dan_use_count = 3;
    role().position = {1, 1};
    Put(DB_Plant(role().guid));
    Put(DB_Share(role().guid));
    DB_Equip sword(role().guid);
    sword.name = "铁剑";
    Put(sword);
    Put(DB_Skill(role().guid, Skill::Slash));
    Put(DB_DanFang(role().guid, Recipe::ExpPill));
    Put(DB_Pet::SimpleRandom(role().guid, Monster::Wolf));
    gameData().GetBattlePlan(0);
    session().SyncAllData();
    // The newest push is the one made after the records were put; the message of the first sign-in
    // would lack them.
    auto before = Pushed<SYNC_ALL_DATA>().back();

    // The clan goes straight into the store after the snapshot was taken, so the expected message
    // has to be given it by hand.
    DB_Clan clan;
    clan.name = "听雪楼";
    SqlManager::Insert(clan);
    *before.add_clans() = Make<PB_CLAN>(R"(guid: {} name: "听雪楼")", clan.guid);

    EXPECT_EQ(ComeBackAfter(TimeTool::Hour).DebugString(), before.DebugString());
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_ALL_DATA"));
    // Two messages with empty lists would also be equal. Asking for exactly one record of each
    // kind shows that the comparison above had something to compare.
    EXPECT_THAT(
        (std::array{before.plants_size(), before.skills_size(), before.danfangs_size(), before.pets_size(),
                    before.equip_plans_size(), before.shares_size(), before.equips_size()}),
        Each(1));
}

TEST_F(SignInTest, TheFirstSignInOfADayRenewsWhatIsDaily) {
    const auto yesterday = SignIn();
    SetLevel(LevelType::Cultivation, 11);
    role().monster_ls_today_count = role().exp_dan_use_count = 7;
    Put(DB_Task(role().guid, Task::NotDaily));
    // The counts are changed on the records in memory, and ComeBackAfter stores just the role, so
    // each task is written here.
    for (const auto& task : gameData().FindAll<DB_Task>()) {
        task->battle_win_count = 2;
        gameData().UpdateData(*task);
    }

    Jump(TimeTool::Day);
    EXPECT_EQ(role().exp_dan_use_count, 7u) << "midnight alone renews nothing";

    // The clock has already been moved by a day, so no further time is added. It is this sign-in
    // that renews, not the passing of midnight.
    const auto today = ComeBackAfter(0);
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_ALL_DATA"));
    EXPECT_EQ(today.role().monster_ls_today_count() + today.role().exp_dan_use_count(), 0u);
    EXPECT_EQ(today.role().plant_add_time(), 1200u);
    EXPECT_THAT(Ids(today.goods()), ElementsAre(Item::Iron, Item::Silver, Item::Gold));
    ASSERT_THAT(today.tasks(), SizeIs(5));
    for (const auto& task : today.tasks()) {
        // The four starting tasks begin again at 0, while the fifth, which is not daily, keeps its
        // count of 2.
        EXPECT_EQ(task.battle_win_count(), task.config_id() == Task::NotDaily ? 2u : 0u);
    }
    ASSERT_THAT(today.towers(), SizeIs(10));
    // The first tower of today has a higher guid than the last one of yesterday, so the ten towers
    // are new records and not the old ones kept.
    EXPECT_GT(today.towers(0).guid(), yesterday.towers(9).guid());
}

TEST_F(SignInTest, ANewDayStepsTheTowerBackAndNeverLowersTheHerbPool) {
    SignIn();
    role().plant_add_time = 5000;
    // The start is three levels below the best, but at least 1: a best of 5 gives 2 and 10 gives
    // 7, while 3 would give 0 and is raised to 1. A best of 0 matters because the fields are
    // unsigned, where 0 - 3 would wrap to a huge level.
    for (const auto& [best, start] : {std::pair(0u, 1u), {3u, 1u}, {4u, 1u}, {5u, 2u}, {10u, 7u}}) {
        role().max_tower_lv = best;
        EXPECT_EQ(ComeBackAfter(TimeTool::Day).role().cur_tower_lv(), start);
    }
    EXPECT_EQ(role().plant_add_time, 5000u);
}

TEST_F(SignInTest, ANewVersionCountsAsANewDayOnce) {
    SignIn();
    environment.version = "next";
    // The first return meets the changed version and clears the count. The second meets the same
    // version one second later and must leave the 3 alone, so the version seen has to be
    // remembered across the restart.
    for (const auto expected : {0u, 3u}) {
        role().exp_dan_use_count = 3;
        EXPECT_EQ(ComeBackAfter(1).role().exp_dan_use_count(), expected);
    }
}

TEST_F(SignInTest, WhatTheTablesNoLongerHoldIsRepairedAtAnySignIn) {
    SignIn();
    Put(DB_Task(role().guid, 404));
    role().battle_map_id = role().map_id = 404;
    role().position = {9, 9};

    // One second later is still the same day, so the repair cannot come from the daily renewal.
    const auto all = ComeBackAfter(1);
    EXPECT_THAT(Ids(all.tasks()), Not(Contains(404)));
    EXPECT_EQ(all.role().battle_map_id(), 1u);
    EXPECT_EQ(all.role().map_id(), 1u);
    // Read from the store and not from the role in memory, which shows that the repaired position
    // was also written. The old position {9, 9} belonged to the map that is gone.
    EXPECT_EQ(SqlManager::SelectOne<DB_Role>()->position, std::pair(0, 0));
}

TEST_F(SignInTest, ThePlayGoesOnAfterTheClockIsSetBack) {
    const auto before = SignIn();
    const auto after = ComeBackAfter(-3 * TimeTool::Day);
    EXPECT_EQ(after.items(0).guid(), before.items(0).guid());
    // Goods are drawn again although the clock went back three days, and their guids still rise
    // above the last of the earlier goods. New guids therefore must not fall behind when the time
    // does.
    EXPECT_GT(after.goods(0).guid(), before.goods(1).guid());
}

TEST_F(SignInTest, AStoredIdentifierAtTheTopOfTheRangeTakesNoneFromNewRecords) {
    // Nothing lies above this value, so a counter that simply went on from the highest stored guid
    // would overflow.
    static constexpr auto top = std::numeric_limits<std::int64_t>::max();
    // A stack that the game reads, and a row that it cannot read.
    const std::vector<std::pair<std::string, nlohmann::json>> cases = {
        {"GameLogic.DB_Item", {{"config_id", Item::Herb}, {"count", 2}, {"guid", top}}},
        {"GameLogic.DB_Plant", {{"index", "first"}, {"guid", top}}}};

    for (const auto& [table, row] : cases) {
        SCOPED_TRACE(table);
        SqlManager::ClearData();
        Restart();
        SignIn();
        const auto roleGuid = role().guid;
        RestartWithEditedSave([&](auto& store) {
            auto stored = row;
            stored["role_guid"] = roleGuid;
            store[table]["data"].push_back(stored);
        });

        // The new day makes the sign-in create ten towers, and Give adds an item, so fresh guids
        // are needed both before and after another restart.
        Jump(TimeTool::Day);
        const auto nextDay = SignIn();
        EXPECT_THAT(nextDay.towers(), SizeIs(10));
        Give(Item::Iron, 3);
        const auto later = ComeBackAfter(TimeTool::Day);

        std::set<std::int64_t> itemGuids;
        for (const auto& item : later.items()) itemGuids.insert(item.guid());
        EXPECT_THAT(Ids(later.items()), IsSupersetOf({Item::Gift, Item::Iron}));
        EXPECT_EQ(itemGuids.size(), static_cast<std::size_t>(later.items_size())) << "no guid repeats";
        // The readable stack keeps its guid at the top of the range. The plant row is no item, so
        // the value must not turn up among the items there.
        EXPECT_EQ(itemGuids.contains(top), table == "GameLogic.DB_Item");
        log.TakeErrors();
    }
}

TEST_F(SignInTest, ASaveWhoseAccountOrRoleCannotSignInIsSetAsideAndTheGameStartsAfresh) {
    using Edit = std::function<void(nlohmann::json & store)>;
    // Builds an edit of the first row of one table. The returned function outlives this call, so
    // it captures the table and the inner edit by value; bind_front below fixes the table.
    const auto row = [](const char* table, std::function<void(nlohmann::json & row)> edit) -> Edit {
        return [=](auto& store) { edit(store[table]["data"][0]); };
    };
    const auto onRole = std::bind_front(row, "GameLogic.DB_Role");
    const auto onAccount = std::bind_front(row, "GameLogic.DB_User");
    const std::vector<std::pair<std::string, Edit>> cases = {
        {"unreadable role", onRole([](auto& role) { role["ls"] = "many"; })},
        {"nameless", onRole([](auto& role) { role.erase("name"); })},
        {"name null", onRole([](auto& role) { role["name"] = nullptr; })},
        {"missing role", onRole([](auto& role) { role["user_guid"] = 404; })},
        {"no account table", [](auto& store) { store.erase("GameLogic.DB_User"); }},
        {"no account", [](auto& store) { store["GameLogic.DB_User"]["data"] = nlohmann::json::array(); }},
        {"unreadable acc", onAccount([](auto& user) { user["acc"] = 7; })},
        {"unreadable guid", onAccount([](auto& user) { user["guid"] = "first"; })},
    };
    std::vector<std::string> namesSent;
    for (const auto& [what, edit] : cases) {
        SCOPED_TRACE(what);
        SqlManager::ClearData();
        Restart();
        SignIn();
        // Without the spare there is no earlier save to fall back on, so the damage leads to a
        // fresh start.
        const auto damaged = RestartWithEditedSave(edit, false);
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("The save is damaged and has been moved to")));

        session().sendRoleName = [&](const std::string& name) { namesSent.push_back(name); };
        EXPECT_FALSE(Send<CS_LOGIN_REQ>().is_exist_player());
        EXPECT_EQ(Send<CS_REGIST_REQ>(R"(acc: "test" name: "苏晚")").ret(), 0);
        // The new name after one more restart shows that the fresh registration was stored and is
        // what signs in, not the damaged role.
        Restart();
        EXPECT_EQ(SignIn().role().name(), "苏晚");
        EXPECT_THAT(SavesSetAside(), Contains(damaged));
    }
    // Exactly one file for each case: the saves set aside outlive ClearData, do not replace each
    // other, and the sound saves written in between add none.
    EXPECT_THAT(SavesSetAside(), SizeIs(cases.size()));
    EXPECT_THAT(namesSent, Each(Eq("苏晚")));
}

TEST_F(SignInTest, ARoleWhoseNameIsBlankSignsInWithIt) {
    // The role's request stores the name as it comes; the role's page is what refuses a blank one.
    for (const auto* const name : {"", " ", "\t\u3000"}) {
        SCOPED_TRACE(name);
        SqlManager::ClearData();
        Restart();
        CS_REGIST_REQ regist;
        regist.set_acc("a");
        regist.set_name(name);
        EXPECT_EQ(Send(regist).ret(), 0);
        Restart();
        // A blank name still counts as an existing player, unlike a name that is null or absent,
        // which gets the save set aside.
        EXPECT_TRUE(Send<CS_LOGIN_REQ>().is_exist_player());
        EXPECT_EQ(SignIn().role().name(), name);
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }
    EXPECT_THAT(SavesSetAside(), IsEmpty());
}

TEST_F(SignInTest, ASaveThatHoldsNothingStartsANewPlayerAndIsNotSetAside) {
    for (const auto* const text :
         {"null", "{}", R"({"GameLogic.DB_User": {"data": []}, "GameLogic.DB_Item": {}})", "",
          R"({"GameLogic.DB_Item": null})",
          R"({"GameLogic.DB_User": null, "GameLogic.DB_Role": {"data": null}})"}) {
        SCOPED_TRACE(text);
        // The cipher refuses an empty text, but its first block for sixteen bytes of padding is one.
        const auto bytes = *text ? AesTools::EncryptString(text)
                                 : AesTools::EncryptString(std::string(16, '\x10')).substr(0, 16);
        // Sixteen bytes of value 16 are what the padding of an empty text looks like. Encrypted as
        // data they are followed by a padding block of their own, and cutting at 16 bytes drops
        // that one, leaving a block that decrypts to an empty text.
        Engine::Files::Replace(environment.dataFolder / "PlayerData.bytes", bytes);
        Restart();
        EXPECT_FALSE(Send<CS_LOGIN_REQ>().is_exist_player());
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }
    EXPECT_THAT(SavesSetAside(), IsEmpty());
}

TEST_F(SignInTest, AFailedSignInGivesNoResponse) {
    // An account without a role: the login fails as a whole and does not answer that no player
    // exists.
    SqlManager::Insert(DB_User());
    EXPECT_THAT(SendFailing(CS_LOGIN_REQ()), HasSubstr("has no role"));

    tables.Clear("BattleMap");
    LoadTables();
    EXPECT_THAT(SendFailing(Make<CS_REGIST_REQ>(R"(acc: "a")")), HasSubstr("no battle area"));
    // The registration fails for want of a battle area, yet one role row is in the store
    // afterwards.
    EXPECT_THAT(SqlManager::Select<DB_Role>(), SizeIs(1));
}

}  // namespace
