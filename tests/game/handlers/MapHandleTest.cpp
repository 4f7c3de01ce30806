/*
 * Tests the map requests of a signed-in player: choosing an area, walking, fighting monsters and
 * gathering. Place stores a record and makes its unit from it, while PlaceMonster asks the
 * session's map for a monster; requests then name a unit by its creation index. Position and node
 * pushes wait for a frame, so tests call RunFrame before they look for them. Random results are
 * drawn many times and collected in sets, which are compared with the full range expected.
 */
#include <set>

#include "game/handlers/MapHandle.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/BattleRecords.h"
#include "support/game/SessionFixture.h"

using namespace GameLogic;
using namespace SmallGame;
using testing::Each;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;
using testing::Pointee;
using testing::SizeIs;
using namespace ZelvoEngine::Example::Map;
using ZelvoEngine::EntityPtr;

namespace {

class MapRequests : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        SignIn();
        // Fetching a battle plan can create it and push that. Doing so here and then running a
        // frame keeps those pushes out of the lists that the tests compare.
        gameData().GetBattlePlan(0);
        RunFrame();
    }

    int Move(int x, int y) { return Send<CS_MAP_MOVE_REQ>("position {{ x: {} y: {} }}", x, y).ret(); }
    auto Attack(const EntityPtr& unit) { return Send<CS_MAP_BATTLE_REQ>("id: {}", unit->creationIndex()); }
    auto Gather(const EntityPtr& unit) { return Send<CS_MAP_COLLECT_REQ>("id: {}", unit->creationIndex()); }

    /// Stores the record and puts its unit where the player starts.
    template <class Record, class... Args>
    static EntityPtr Place(Args... args) {
        // The owner's guid always comes first; args are the remaining constructor arguments, such
        // as the config id of an ore.
        const Record record(session().GetUserGuid(), args...);
        SqlManager::Insert(record);
        return MapManager::Create(record);
    }

    static EntityPtr PlaceMonster(int configId, int level) {
        auto& map = session().map();
        auto unit =
            map.CreateMonster(map.defaultGrid(), ConfigManager::Require<MonsterInfoConfig>(configId), 1);
        // Written over whatever level CreateMonster gave, so that tests can rely on the exact
        // number.
        unit->Require<MonsterComponent>().level = level;
        return unit;
    }
};

TEST_F(MapRequests, OnlyAnotherExistingAreaEndsTheStreak) {
    role().battle_map_grade = 80;
    const struct {
        std::uint32_t type, area;
        int ret;
    } idle[] = {{1, 1, -1}, {1, 99, -2}, {0, 2, 0}, {2, 2, 0}};
    // Types 0 and 2 answer 0 for area 2 and still leave the streak at 80; it takes type 1 with the
    // same area, sent below, to bring it to 0.
    for (const auto& [type, area, ret] : idle) {
        const auto rsp = Send<CS_MAP_HANDLE_REQ>("type: {} select_map_id: {}", type, area);
        EXPECT_EQ(rsp.ret(), ret);
        EXPECT_EQ(rsp.type(), type);
        EXPECT_EQ(role().battle_map_grade, 80u);
    }

    EXPECT_EQ(Send<CS_MAP_HANDLE_REQ>("type: 1 select_map_id: 2").ret(), 0);
    const auto pushed = Pushed<SYNC_UPDATE_ROLE>().at(0).role();
    EXPECT_EQ(pushed.battle_map_id(), 2u);
    EXPECT_EQ(pushed.battle_map_grade(), 0u);
}

TEST_F(MapRequests, ThePlayerWalksNodeByNodeAndHearsOfItAFrameLater) {
    EXPECT_EQ(Move(0, 1), -1);
    // Subtracting from the lowest 32-bit value can overflow, so this coordinate must be answered
    // like any other place that has no node.
    EXPECT_EQ(Move(Numeric::Int32Min, 0), -1);
    // (1, 1) is refused from the start, yet accepted further down once the player stands on (1,
    // 0), from where it is a single step.
    for (const auto& [x, y] : {std::pair(0, 0), {1, 1}, {2, 0}}) EXPECT_EQ(Move(x, y), -2) << x << " " << y;
    // A request without a position has to fail instead of being read as a move to (0, 0).
    SendFailing(CS_MAP_MOVE_REQ());

    EXPECT_EQ(Move(1, 0), 0);
    EXPECT_THAT(Pushes(), IsEmpty());
    RunFrame();
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_UPDATE_POSITION", "SYNC_MAP_NODE_INFO"));

    EXPECT_EQ(Move(1, 1), 0);
    // No RunFrame is called between the move and the restart, so the stored position must not
    // depend on one.
    Restart();
    SignIn();
    EXPECT_EQ(session().position().value, (ZelvoEngine::Vector2Int{1, 1}));
}

TEST_F(MapRequests, OnlyMonstersAreFoughtAndOnlyHerbsAndOresGathered) {
    const auto character = Place<DB_Map_Npc>();
    const auto node = session().map().defaultGrid();

    // The node is no unit to fight or gather and gives -1 for both; the player's own entity has a
    // code of its own, -3.
    EXPECT_EQ(Attack(node).ret(), -1);
    EXPECT_EQ(Attack(character).ret(), -2);
    EXPECT_EQ(Attack(session().gameEntity()).ret(), -3);
    EXPECT_EQ(Gather(node).ret(), -1);
    EXPECT_EQ(Gather(PlaceMonster(Monster::Wolf, 1)).ret(), -2);
    EXPECT_EQ(Gather(character).ret(), -2);
    // A refused gathering must not remove the unit or its stored row.
    EXPECT_TRUE(character->IsAlive());
    EXPECT_THAT(SqlManager::Select<DB_Map_Npc>(), SizeIs(1));
}

TEST_F(MapRequests, AMonsterStaysUntilItIsBeatenAndThenPaysForItsWholePack) {
    const auto skill = Put(DB_Skill(role().guid, Skill::Slash));
    gameData().GetBattlePlan(0)->skills = {skill->guid};
    gameData().GetBattlePlan(0)->battle_type = ToInt(BattleType::Normal);
    role().battle_map_grade = 40;
    const auto wolf = PlaceMonster(Monster::Wolf, 10);
    PlaceMonster(Monster::Ghost, 1);

    // The lost fight pushes the skill but no item or task, and the wolf stays on the node, which
    // lets the same entity be attacked again below.
    EXPECT_FALSE(Attack(wolf).record().result().atk_is_win());
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_UPDATE_SKILL"));
    RunFrame();

    SetLevel(LevelType::Cultivation, TopLevel);
    const auto record = Attack(wolf).record();
    ASSERT_TRUE(record.result().atk_is_win());
    // The pack size is not fixed, so the expected amount is read from the record: three defenders,
    // for example, must pay three fangs in a single reward.
    EXPECT_EQ(Triples(record.result().rewards()),
              (RewardTriples{{1, Item::Fang, std::ssize(Defenders(record))}}));
    RunFrame();
    EXPECT_THAT(Pushes(),
                ElementsAre("SYNC_ADD_ITEM", "SYNC_UPDATE_TASK", "SYNC_UPDATE_SKILL", "SYNC_MAP_NODE_INFO"));
    // Fights on the map leave the area's streak alone, and the beaten wolf can no longer be found.
    EXPECT_EQ(role().battle_map_grade, 40u);
    EXPECT_EQ(Attack(wolf).ret(), -1);
}

TEST_F(MapRequests, CompanionsComeFromTheNodeAndShareTheLeadersSkills) {
    const auto wolf = PlaceMonster(Monster::Wolf, 8);
    PlaceMonster(Monster::Ghost, 1);
    const auto& leader = wolf->Require<MonsterComponent>();

    std::set<int> kinds, levels;
    // Ten packs of ten give 100 units, enough draws to expect both kinds and every level to turn
    // up.
    for (int i = 0; i < 10; ++i) {
        const auto pack = MapHandle::CreateMonsterBattleFormation(leader, 10);
        ASSERT_EQ(pack.ActiveCount(), 10);
        for (const auto& unit : pack.GetMembers()) {
            kinds.insert(unit->monsterId);
            levels.insert(static_cast<int>(unit->lv));
            ASSERT_EQ(unit->battleSkills, leader.Skills);
        }
    }
    EXPECT_THAT(kinds, ElementsAre(Monster::Wolf, Monster::Ghost));
    // Levels run from five below the leader's 8 up to 8. The ghost on the node has level 1, which
    // is missing here, so a companion takes its kind from the node but not its level.
    EXPECT_THAT(levels, ElementsAre(3, 4, 5, 6, 7, 8));

    int count = 0;
    // The overload with a count fills the pack with the leader's own kind, although a ghost shares
    // the node, and reports the number through count. Ten is accepted and eleven throws.
    const auto ownKind = MapHandle::CreateMonsterBattleFormation(leader, 10, count);
    EXPECT_EQ(count, 10);
    EXPECT_THAT(ownKind.GetMembers(),
                Each(Pointee(Field(&RoundBattle::BattleUnit::monsterId, Monster::Wolf))));
    EXPECT_THROW(MapHandle::CreateMonsterBattleFormation(leader, 11, count), std::invalid_argument);
}

TEST_F(MapRequests, GatheringPaysOnceAndEntryByEntry) {
    PutRows("PlantInfo", R"({"Id": 3010001, "Reward": "1010001,2,2|1010001,3,3"})");
    const auto herb = Place<DB_Map_Plant>(Item::Seedling);

    // Both entries name the same item, yet they are paid as 2 and 3 and not merged into 5. The
    // first creates the stack and the second adds to it, hence one add push and one update push.
    EXPECT_EQ(Triples(Gather(herb).rewards()), (RewardTriples{{1, Item::Herb, 2}, {1, Item::Herb, 3}}));
    EXPECT_THAT(Pushes(), ElementsAre("SYNC_ADD_ITEM", "SYNC_UPDATE_ITEM"));
    EXPECT_EQ(Gather(herb).ret(), -1);
    EXPECT_THAT(SqlManager::Select<DB_Map_Plant>(), IsEmpty());

    std::set<std::uint32_t> amounts;
    // A gathered ore is gone, so every draw needs a new one.
    for (int i = 0; i < 40; ++i) amounts.insert(Gather(Place<DB_Map_Ore>(Item::Iron)).rewards().at(0).arg2());
    EXPECT_THAT(amounts, ElementsAre(1, 2, 3, 4, 5));
}

TEST_F(MapRequests, AnOreWithoutARowIsNotLost) {
    const auto ore = Place<DB_Map_Ore>(404);

    // Config id 404 has no row to pay from, so the request must fail before the ore is taken off
    // the map.
    SendFailing(Make<CS_MAP_COLLECT_REQ>("id: {}", ore->creationIndex()));

    EXPECT_TRUE(ore->IsAlive());
}

}  // namespace
