/*
 * Feeds sync messages to the client's mirrors and checks what their managers answer. SignIn
 * replaces the whole held state, and later pushes add, update or delete single records in it. The
 * tests then read lists, filters, orders and totals back, mostly as guids, so an expected list
 * checks membership and order at once. Rows written with PutRows supply configuration that a test
 * needs to differ.
 */
#include "client/Mirrors.h"

#include <fmt/format.h>

#include "core/time/TimeTool.h"
#include "protocol/codes/ShortNames.h"
#include "support/client/ClientFixture.h"

namespace {

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;
using Numbers = std::vector<std::int64_t>;

class MirrorsTest : public ClientFixture {
protected:
    // Builds the message in protobuf text form. The first argument holds top-level fields and the
    // second goes inside the role, which has map 1 in each case.
    static void SignIn(const std::string& fields, const std::string& role = "") {
        Push<SYNC_ALL_DATA>("role { map_id: 1 " + role + " } " + fields);
    }

    // Keeps the order of the list, so a comparison also checks sorting. Each record is
    // dereferenced and must not be null.
    static Numbers Guids(const auto& list) {
        Numbers guids;
        for (const auto& record : list) guids.push_back(record->guid());
        return guids;
    }

    /// Adds a record, updates it and deletes it, naming it by `key` alone. `read` gives the number in the
    /// held record's `field`, or 0 if none is held.
    template <class Add, class Update, class Delete>
    static void ExpectKeyedBy(const std::string& key, const std::string& field, auto read) {
        // Names the message type in a failure, since the same checks run for many kinds of record.
        SCOPED_TRACE(Add::descriptor()->name());
        // With the key guid and the field count, record(7, 2) gives "list { guid: 7 count: 2 }".
        // Joining two such texts gives a message with two list entries.
        const auto record = [&](int id, int value) {
            return fmt::format("list {{ {}: {} {}: {} }}", key, id, field, value);
        };
        // Record 8 is a decoy: a read that picks the wrong record gives 5 instead of 2.
        Push<Add>(record(8, 5) + record(7, 2));
        EXPECT_EQ(read(), 2);
        Push<Update>(record(7, 3));
        EXPECT_EQ(read(), 3);
        // Carries the new value 4, so a delete that was handled as an update, or that matched on
        // the value, would not read 0.
        Push<Delete>(record(7, 4));
        EXPECT_EQ(read(), 0);
    }
};

TEST_F(MirrorsTest, PushesKeepTheHeldOrderAndLeaveEarlierAnswersAlone) {
    SignIn("equips { guid: 1 lv: 1 } equips { guid: 2 } equips { guid: 3 }");
    const auto before = EquipManager::GetAllEquip();

    // An updated record moves to the end and an unknown one is appended: 1, 2, 3 becomes 2, 3, 1,
    // 4.
    Push<SYNC_UPDATE_EQUIP>("list { guid: 1 lv: 2 } list { guid: 4 }");
    EXPECT_EQ(Guids(EquipManager::GetAllEquip()), (Numbers{2, 3, 1, 4}));
    // Adding a guid that is already held appends a second copy, giving 2, 3, 1, 4, 2. The delete
    // then removes the first copy alone and ignores the unknown guid 9.
    Push<SYNC_ADD_EQUIP>("list { guid: 2 }");
    Push<SYNC_DELETE_EQUIP>("list { guid: 2 } list { guid: 9 }");
    EXPECT_EQ(Guids(EquipManager::GetAllEquip()), (Numbers{3, 1, 4, 2}));

    SignIn("equips { guid: 5 }");
    EXPECT_EQ(Guids(EquipManager::GetAllEquip()), Numbers{5});
    // The earlier answer keeps its own list, and its record still has level 1, so an update puts a
    // new record in place instead of changing the old one.
    EXPECT_EQ(Guids(before), (Numbers{1, 2, 3}));
    EXPECT_EQ(before[0]->lv(), 1);
}

TEST_F(MirrorsTest, EachKindFollowsItsOwnPushesByItsOwnKey) {
    // Gives 0 for a null record, which is how a deleted one is reported.
    const auto in = [](const auto& record, auto field) { return record ? std::invoke(field, record) : 0; };
    // Records 8 and 7 are held in that order, so 7 is at index 1. After the delete a single record
    // is left and the size check gives 0.
    const auto last = [in](const auto& list, auto field) {
        return list.size() == 2 ? in(list[1], field) : 0;
    };

    ExpectKeyedBy<SYNC_ADD_ITEM, SYNC_UPDATE_ITEM, SYNC_DELETE_ITEM>(
        "guid", "count", [&] { return last(BagManager::GetAllItem(), &PB_ITEM::count); });
    ExpectKeyedBy<SYNC_ADD_PLANT, SYNC_UPDATE_PLANT, SYNC_DELETE_PLANT>(
        "index", "plant_id", [&] { return in(PlantManager::GetPlant(7), &PB_PLANT::plant_id); });
    // LevelType{7} is just the number 7 as a key here, matching the key that the helper pushes.
    ExpectKeyedBy<SYNC_ADD_LEVEL, SYNC_UPDATE_LEVEL, SYNC_DELETE_LEVEL>(
        "type", "exp", [&] { return LevelManager::GetExp(LevelType{7}); });
    ExpectKeyedBy<SYNC_ADD_GONGFA, SYNC_UPDATE_GONGFA, SYNC_DELETE_GONGFA>(
        "config_id", "guid", [&] { return in(GongFaManager::GetDataByConfigId(7), &PB_GONGFA::guid); });
    ExpectKeyedBy<SYNC_ADD_SKILL, SYNC_UPDATE_SKILL, SYNC_DELETE_SKILL>(
        "config_id", "guid", [&] { return last(SkillManager::GetAllSkills(), &PB_SKILL::guid); });
    ExpectKeyedBy<SYNC_ADD_EQUIP_PLAN, SYNC_UPDATE_EQUIP_PLAN, SYNC_DELETE_EQUIP_PLAN>(
        "index", "battle_type", [&] { return EquipPlanManager::GetBattleType(7); });
    ExpectKeyedBy<SYNC_ADD_TASK, SYNC_UPDATE_TASK, SYNC_DELETE_TASK>(
        "guid", "config_id", [&] { return last(TaskManager::GetTasks(), &PB_TASK::config_id); });
    ExpectKeyedBy<SYNC_ADD_DANFANG, SYNC_UPDATE_DANFANG, SYNC_DELETE_DANFANG>(
        "guid", "config_id", [&] { return last(DanfangManager::GetDanfangs(), &PB_DANFANG::config_id); });
    ExpectKeyedBy<SYNC_ADD_PET, SYNC_UPDATE_PET, SYNC_DELETE_PET>(
        "guid", "config_id", [&] { return in(PetManager::GetPet(7), &PB_PET::config_id); });
    ExpectKeyedBy<SYNC_ADD_GOODS, SYNC_UPDATE_GOODS, SYNC_DELETE_GOODS>(
        "guid", "config_id", [&] { return in(GoodsManager::GetGoods(7), &PB_GOODS::config_id); });
    ExpectKeyedBy<SYNC_ADD_SHARE, SYNC_UPDATE_SHARE, SYNC_DELETE_SHARE>(
        "guid", "share_guid", [&] { return in(ShareManager::GetShare(7), &PB_SHARE::share_guid); });
    ExpectKeyedBy<SYNC_ADD_TOWER, SYNC_UPDATE_TOWER, SYNC_DELETE_TOWER>(
        "guid", "seed", [&] { return in(TowerManager::GetTower(7), &PB_TOWER::seed); });
}

TEST_F(MirrorsTest, WhatIsNotHeldReadsAsADefault) {
    // Nothing has been signed in yet. Levels start at 1, counts at 0 and lists empty, whereas the
    // role and the first tower throw because they have no default.
    EXPECT_EQ(LevelManager::GetLevel(LevelType::Alchemy), 1);
    EXPECT_EQ(BagManager::GetItemCountByConfigId(1), 0);
    EXPECT_THAT(EquipPlanManager::GetBattleUnits(0), IsEmpty());
    EXPECT_FALSE(MapManager::IsExistHorRoad({1, 0}));
    EXPECT_THROW(RoleManager::role(), std::logic_error);
    EXPECT_THROW(TowerManager::GetFirstTower(), std::out_of_range);

    // 4294967295 is what -1 becomes as an unsigned 32-bit number. A lookup that merely converted
    // its argument would find this plant.
    SignIn("plants { index: 4294967295 }");
    EXPECT_EQ(PlantManager::GetPlant(-1), nullptr);
}

TEST_F(MirrorsTest, TheBagIsFilteredByItsRows) {
    // The config ids fall as the guids rise, and the full list comes back with the lowest config
    // id first.
    SignIn(R"(items { guid: 1 config_id: 2012001 count: 4 } items { guid: 2 config_id: 2010003 }
              items { guid: 3 config_id: 1030001 } items { guid: 4 config_id: 1010001 })");
    EXPECT_EQ(Guids(BagManager::GetAllItem()), (Numbers{4, 3, 2, 1}));
    EXPECT_EQ(Guids(BagManager::GetItemsByType1(2)), (Numbers{2, 1}));
    EXPECT_EQ(Guids(BagManager::GetItemsByType(1, 1)), Numbers{4});
    EXPECT_EQ(Guids(BagManager::GetAllPetExpItem()), Numbers{2});
    // The same item is offered for 10 and no longer for 11, so the two calls mark both sides of
    // its limit.
    EXPECT_EQ(Guids(BagManager::GetCultivationUpProItem(10)), Numbers{1});
    EXPECT_THAT(BagManager::GetCultivationUpProItem(11), IsEmpty());
    EXPECT_EQ(BagManager::GetItemCountByConfigId(2012001), 4);

    // An item whose config id has no row is left out of the filtered list and named in the log,
    // and the filter still returns the others.
    Push<SYNC_ADD_ITEM>("list { guid: 5 config_id: 404 }");
    EXPECT_EQ(Guids(BagManager::GetForgeMats()), Numbers{3});
    EXPECT_THAT(log.TakeInfos(), Contains(HasSubstr("404")));
}

TEST_F(MirrorsTest, EachListHasItsOrder) {
    SignIn(R"(
        goods { guid: 1 config_id: 10 count: 1 } goods { guid: 2 config_id: 30 } goods { guid: 3 config_id: 20 count: 1 }
        pets { guid: 1 lv: 3 attrs {} attrs {} } pets { guid: 2 lv: 5 config_id: 8 }
        pets { guid: 3 lv: 5 config_id: 9 } pets { guid: 4 lv: 5 attrs {} }
        shares { guid: 1 share_guid: 0x10000000000 } shares { guid: 2 share_guid: 5 } shares { guid: 3 share_guid: 0x200000000 }
        towers { guid: 1 seed: 4 is_complete: true } towers { guid: 2 seed: 9 }
        clans { guid: 9 lv: 1 } clans { guid: 1 lv: 2 } clans { guid: 3 lv: 1 }
        gongfas { guid: 1 config_id: 2 } gongfas { guid: 2 config_id: 2039999 equip_type: 1 }
        gongfas { guid: 3 config_id: 1 equip_type: 2 } gongfas { guid: 4 config_id: 3 })");
    // Goods with the higher config id come first, 20 before 10. Guid 2 has no count and is not
    // listed, yet IsExist still finds it by its config id 30.
    EXPECT_EQ(Guids(GoodsManager::GetAllGoods()), (Numbers{3, 1}));
    EXPECT_TRUE(GoodsManager::IsExist(30));
    // Level decides first, so guid 1 is last despite its two attributes. Among the level 5 pets
    // the one with an attribute leads, then config id 9 comes before 8.
    EXPECT_EQ(Guids(PetManager::GetPets()), (Numbers{4, 3, 2, 1}));
    // The largest share guid comes first. Two of the values need more than 32 bits: cut to 32 they
    // would both be 0, and guid 2 with its 5 would wrongly lead.
    EXPECT_EQ(Guids(ShareManager::GetAllShare()), (Numbers{1, 3, 2}));
    EXPECT_EQ(Guids(TowerManager::GetAllTower()), (Numbers{2, 1}));
    EXPECT_EQ(TowerManager::GetCompleteNum(), 1);
    // Clans go by rising level and then by rising guid, so 3 and 9 of level 1 come before 1 of
    // level 2.
    EXPECT_EQ(Guids(ServerDataManager::GetAllItem()), (Numbers{3, 9, 1}));

    PutRows("GongFaInfo", R"({"Id": 3, "Quality": 3, "Level": 1, "Attr": "1"})");
    auto methods = GongFaManager::GetAllItem();
    // Sorts the test's own list in place, with the higher equip_type first: 2, then 1, then the
    // two without one.
    GongFaManager::Sort(methods);
    EXPECT_EQ(Guids(methods), (Numbers{3, 2, 1, 4}));
    // Still in the order of arrival, so the sort above did not disturb the held list. Guid 2 is
    // left out.
    EXPECT_EQ(Guids(GongFaManager::GetListByEquipType(GongFaEquipType::Main, false)), (Numbers{1, 3, 4}));
}

TEST_F(MirrorsTest, WhatThePlanUsesIsNotOfferedAgain) {
    // The plan uses skill 2, pet 1 and share 2. Pets and shares both have a guid 1, so the unit
    // type must be compared along with the guid.
    SignIn(R"(
        equip_plans { skills: [0, 2] battle_units { unit_type: 0 unit_guid: 1 } battle_units { unit_type: 1 unit_guid: 2 } }
        skills { guid: 1 } skills { guid: 2 } pets { guid: 1 } pets { guid: 2 }
        shares { guid: 1 } shares { guid: 2 } shares { guid: 3 is_lock: true })");
    const auto units = EquipPlanManager::GetBattleUnits(0);
    EXPECT_EQ(Guids(PetManager::GetPets(units)), Numbers{2});
    // Share 2 is in the plan and share 3 is locked, which leaves share 1.
    EXPECT_EQ(Guids(ShareManager::GetShares(units)), Numbers{1});
    EXPECT_EQ(Guids(SkillManager::GetAllUnEquipSkills(0)), Numbers{1});
    // No plan with index 1 is held, so nothing counts as used and both skills are offered.
    EXPECT_EQ(Guids(SkillManager::GetAllUnEquipSkills(1)), (Numbers{1, 2}));
}

TEST_F(MirrorsTest, APetsQualityIsItsNumberOfAptitudes) {
    PB_PET pet;
    Numbers qualities;
    // The attribute is added in the loop's step, after the body, so the pet has exactly count
    // attributes whenever it is read.
    for (int count = 0; count <= 7; ++count, pet.add_attrs()) {
        qualities.push_back(ToInt(PetManager::GetGameQualityType(pet)));
    }
    // The count is held within 1 to 6: no attribute still gives 1, and a seventh does not go
    // beyond 6.
    EXPECT_EQ(qualities, (Numbers{1, 1, 2, 3, 4, 5, 6, 6}));
}

TEST_F(MirrorsTest, IdleTimeIsCappedAndAClockSetBackEarnsNone) {
    SignIn("", fmt::format("cultivation_time: 400 last_receive_time: {}", TimeTool::GetCurTime()));
    Jump(500);
    // Stored and idle seconds are added and divided by 300 as whole numbers: 900 / 300 = 3.
    EXPECT_EQ(RoleManager::GetMaxCultivationCount(), (400 + 500) / 300);
    Jump(100000);
    // Idle time is now 100500 seconds but counts as 3600, so 4000 / 300 gives 13.
    EXPECT_EQ(RoleManager::GetMaxCultivationCount(), (400 + 3600) / 300);
    Jump(-200000);
    // The clock now stands before the last receipt. Idle time counts as 0 instead of going
    // negative, and 400 / 300 gives 1.
    EXPECT_EQ(RoleManager::GetMaxCultivationCount(), 400 / 300);
}

TEST_F(MirrorsTest, OnlyWhatIsWornAddsToTheAttributes) {
    const auto health = [] {
        return RoleManager::GetMergeBattleAttr()[BattleAttrType::Health].GetModifiedValue();
    };
    // Both texts are shared by the sign-in and the later pushes, so the held and the worn record
    // differ in nothing but the field that marks them as worn.
    const std::string piece = "guid: 1 attrs { attr_type: 1 quality: 1 lv: 1 }";
    const std::string method = "config_id: 2039999 exp: 1000000";
    SignIn("levels { type: 1 lv: 2 } equips { " + piece + " } gongfas { " + method + " }");
    // The piece and the method are both held but not worn, so the 2000 comes from level 2 alone.
    EXPECT_EQ(health(), 2000);

    // A set equip_guid makes the piece count, and it adds 1000. The method below counts once its
    // equip_type is set.
    Push<SYNC_UPDATE_EQUIP>("list { equip_guid: 9 " + piece + " }");
    EXPECT_EQ(health(), 3000);
    Push<SYNC_UPDATE_GONGFA>("list { equip_type: 2 " + method + " }");
    EXPECT_GT(health(), 3000);
}

TEST_F(MirrorsTest, ATaskIsCompleteWhenEveryCounterHasReachedItsTarget) {
    // In each target the first number picks a counter and the second is the value to reach: 5
    // wins, 2 pills, 3 herbs and 1 piece.
    PutRows("TaskInfo", R"({"Id": 7, "Target": "3,5,0|4,2,0|5,3,0|6,1,0", "Rewards": "3,1,1"})");
    const auto isComplete = [](int id, int wins, int pills, int herbs, int pieces) {
        PB_TASK task;
        task.set_config_id(id);
        task.set_battle_win_count(wins);
        task.set_alchemy_suc_count(pills);
        task.set_collect_plant_count(herbs);
        task.set_forging_suc_count(pieces);
        return TaskManager::IsComplete(task);
    };
    EXPECT_TRUE(isComplete(7, 5, 2, 3, 1));
    // Here and in the next three lines one counter is a single step short while the others are
    // well past their targets, so each counter is shown to matter.
    EXPECT_FALSE(isComplete(7, 4, 9, 9, 9));
    EXPECT_FALSE(isComplete(7, 9, 1, 9, 9));
    EXPECT_FALSE(isComplete(7, 9, 9, 2, 9));
    EXPECT_FALSE(isComplete(7, 9, 9, 9, 0));

    EXPECT_TRUE(isComplete(SmallGame::Task::NotDaily, 0, 0, 0, 0));
    // Id 404 is given no row here and is not complete, however high the counters are.
    EXPECT_FALSE(isComplete(404, 9, 9, 9, 9));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("TODO:Kill"));
}

TEST_F(MirrorsTest, TheMapKnowsItsRoadsAndWhatStandsOnThePlayersNode) {
    SignIn("");
    EXPECT_TRUE(MapManager::IsExistHorRoad({1, 0}));
    EXPECT_FALSE(MapManager::IsExistHorRoad({1, 2}));
    EXPECT_TRUE(MapManager::IsExistVerRoad({2, 1}));
    EXPECT_FALSE(MapManager::IsExistVerRoad({0, 1}));

    Push<SYNC_MAP_NODE_INFO>("node { units { id: 7 } }");
    Push<SYNC_MAP_NODE_INFO>("node { units { id: 8 } }");
    const auto entries = MapManager::GetCurNodeDatas();
    // Asserted and not merely expected, because the next lines index both entries and would read
    // past a shorter list.
    ASSERT_THAT(entries, SizeIs(2));
    // An entry describes either kind of occupant: the first is read through npc and the second
    // through unit.
    EXPECT_EQ(entries[0].npc->Name, "货郎");
    EXPECT_EQ(entries[1].unit->id(), 8);

    // No node exists at this position, so the answer is an empty list and one logged error,
    // without an exception.
    Push<SYNC_UPDATE_POSITION>("position { x: 5 y: -1 }");
    EXPECT_THAT(MapManager::GetCurNodeDatas(), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("找不到Node:(5, -1)"));
}

}  // namespace
