/*
 * Checks a role's in-memory session against the tables that SqlManager stores. Each test inserts a
 * role, passes it to Init, then changes records through the session and compares three views: what
 * the session holds, what a fresh Select returns, and which events the listeners heard. Init has
 * to come first, as there is no role or record table to ask before it.
 */
#include "store/SessionData.h"

#include "support/store/StoreFixture.h"

using namespace GameLogic;
using namespace SmallGame;
using namespace testing;

namespace {

// Writes each announcement as one character into events, so a test can compare the whole history,
// order included, with a single string such as "+=-".
class SessionDataTest : public StoreFixture {
protected:
    SessionDataTest() {
        data.SyncAddData.AddListener([this](const GuidData&) { events += '+'; });
        data.SyncDeleteData.AddListener([this](const GuidData&) { events += '-'; });
        data.SyncUpdateData.AddListener([this](const GuidData&) { events += '='; });
    }

    // The role is in the store before Init sees it. A version equal to environment.version makes
    // Init return true, and another one makes it return false and prune.
    static DB_Role NewRole(const std::string& version) {
        DB_Role role;
        role.version = version;
        SqlManager::Insert(role);
        return role;
    }

    // Keeps the order in which FindAll yields the records, which the tests on placement depend on.
    template <class Record>
    std::vector<std::uint32_t> HeldIds() const {
        std::vector<std::uint32_t> ids;
        for (const auto& record : data.FindAll<Record>()) ids.push_back(record->config_id);
        return ids;
    }

    SessionData data;
    std::string events;
};

TEST_F(SessionDataTest, HoldsOnlyItsOwnRolesRecordsAndOnlyAfterInit) {
    const auto role = NewRole(environment.version);
    SqlManager::Insert(DB_Item(role.guid, 404, 1));
    // The owner is a guid one above the role's, so this row stays in the store but must not show
    // up in the session.
    SqlManager::Insert(DB_Item(role.guid + 1, Item::Herb, 1));
    EXPECT_THROW(data.FindAll<DB_Item>(), std::out_of_range);
    EXPECT_THROW(data.role(), std::logic_error);

    EXPECT_TRUE(data.Init(role));
    // Id 404 is kept here because the versions match. The same id is dropped when Init meets
    // another version.
    EXPECT_THAT(HeldIds<DB_Item>(), ElementsAre(404));
    EXPECT_THROW(data.Find<DB_Clan>(1), std::out_of_range);
}

TEST_F(SessionDataTest, ChangesAreWrittenThroughAndAnnouncedUnlessQuiet) {
    data.Init(NewRole(environment.version));
    const auto item = data.Add(DB_Item(data.role().guid, Item::Herb, 1));
    EXPECT_EQ(data.Find<DB_Item>(item->guid), item);
    // Editing the held record changes memory alone. The stored count stays 1 until UpdateData
    // writes the 5.
    item->count = 5;
    EXPECT_EQ(SqlManager::SelectOne<DB_Item>()->count, 1u);
    data.UpdateData(*item);
    EXPECT_EQ(SqlManager::SelectOne<DB_Item>()->count, 5u);
    data.Remove(*item);
    EXPECT_FALSE(data.Exists<DB_Item>(item->guid));
    EXPECT_THAT(SqlManager::Select<DB_Item>(), IsEmpty());

    // The false argument silences the three additions and the role update, yet they still take
    // effect. Clear then announces each tower it removes, so the item's "+=-" is followed by
    // "---".
    for (int seed = 1; seed <= 3; ++seed) data.Add(DB_Tower(data.role().guid, seed), false);
    data.UpdateData(data.role(), false);
    data.Clear<DB_Tower>();
    EXPECT_THAT(data.FindAll<DB_Tower>(), IsEmpty());
    EXPECT_THAT(SqlManager::Select<DB_Tower>(), IsEmpty());
    EXPECT_EQ(events, "+=----");
}

TEST_F(SessionDataTest, ANewRecordTakesThePlaceThatWasVacatedLast) {
    data.Init(NewRole(environment.version));
    const auto add = [this](std::uint32_t id) { return data.Add(DB_Item(data.role().guid, id, 1)); };
    // Braced initialisers run left to right, so ids 1 to 4 take places 0 to 3. Removing places 0
    // and then 2 makes 5 take place 2 and 6 take place 0, and with no gap left 7 goes to the end.
    const std::vector items = {add(1), add(2), add(3), add(4)};
    data.Remove(*items[0]);
    data.Remove(*items[2]);
    for (const auto id : {5, 6, 7}) add(id);
    EXPECT_THAT(HeldIds<DB_Item>(), ElementsAre(6, 2, 5, 4, 7));

    // The copy shares its guid with the record in place 1, so Add replaces that one where it
    // stands instead of appending a second.
    auto twin = *items[1];
    twin.config_id = 8;
    data.Add(twin);
    EXPECT_THAT(HeldIds<DB_Item>(), ElementsAre(6, 8, 5, 4, 7));
}

TEST_F(SessionDataTest, LevelsAndPlansAreMadeOnFirstUse) {
    data.Init(NewRole(environment.version));
    EXPECT_EQ(data.GetRoleLevel(), 1u);
    data.GetLevelData(LevelType::Cultivation)->lv = 11;
    EXPECT_EQ(data.GetRoleState(), 2u);
    EXPECT_EQ(data.GetLevel(LevelType::Alchemy), 1u);

    const auto plan = data.GetBattlePlan(3);
    EXPECT_EQ(data.GetBattlePlan(3), plan);
    EXPECT_NE(data.GetBattlePlan(0), plan);
    // The four additions are the Cultivation level, the Alchemy level, plan 3 and plan 0. Asking
    // again for any of them adds nothing.
    EXPECT_EQ(events, "++++");
}

TEST_F(SessionDataTest, AnotherVersionDropsRecordsWhoseRowsAreGone) {
    const auto role = NewRole("0.9");
    // Each table gets 404, which must go, and a known id, which must stay.
    for (const auto id : {404, Item::Herb}) SqlManager::Insert(DB_Item(role.guid, id, 1));
    for (const auto id : {404, Monster::Wolf}) SqlManager::Insert(DB_Pet(role.guid, id));
    for (const auto id : {404, GongFa::SwiftWind}) SqlManager::Insert(DB_GongFa(role.guid, id));
    for (const auto id : {404, Skill::Slash}) SqlManager::Insert(DB_Skill(role.guid, id));
    for (const auto id : {404, Recipe::ExpPill}) SqlManager::Insert(DB_DanFang(role.guid, id));
    // These two tables are emptied even though the ids are known items, while the map's Npc row
    // survives.
    SqlManager::Insert(DB_Map_Plant(std::int64_t{1}, Item::Seedling));
    SqlManager::Insert(DB_Map_Ore(std::int64_t{1}, Item::Iron));
    SqlManager::Insert(DB_Map_Npc(1));

    EXPECT_FALSE(data.Init(role));
    EXPECT_EQ(data.role().version, environment.version);
    EXPECT_THAT(HeldIds<DB_Item>(), ElementsAre(Item::Herb));
    EXPECT_THAT(HeldIds<DB_Pet>(), ElementsAre(Monster::Wolf));
    EXPECT_THAT(HeldIds<DB_GongFa>(), ElementsAre(GongFa::SwiftWind));
    EXPECT_THAT(HeldIds<DB_Skill>(), ElementsAre(Skill::Slash));
    EXPECT_THAT(HeldIds<DB_DanFang>(), ElementsAre(Recipe::ExpPill));
    EXPECT_THAT(SqlManager::Select<DB_Item>(), SizeIs(1));
    EXPECT_THAT(SqlManager::Select<DB_Map_Plant>(), IsEmpty());
    EXPECT_THAT(SqlManager::Select<DB_Map_Ore>(), IsEmpty());
    EXPECT_THAT(SqlManager::Select<DB_Map_Npc>(), SizeIs(1));
    // Pruning reaches the store as well as the session, but listeners hear nothing of it.
    EXPECT_EQ(events, "");
}

}  // namespace
