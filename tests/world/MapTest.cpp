/*
 * Plays the small game's map for one player and checks what is pushed to the session, what stands
 * on the nodes and what is in the store. A test first adjusts tables and stored records, then
 * MapManager::Start builds the maps, SignIn places the player, and a frame updates the world and
 * returns what the session heard since the last one. Changes are gathered and told in a later
 * update, so an expectation about pushes needs a frame after the action.
 */
#include <set>

#include "core/time/TimeTool.h"
#include "support/store/StoreFixture.h"
#include "world/ai/MonsterAI.h"
#include "world/ecs/ComponentGroup.h"
#include "world/map/ConsoleMap.h"
#include "world/map/MapManager.h"
#include "world/map/Resource.h"

using namespace GameLogic;
using testing::_;
using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Field;
using testing::Ge;
using testing::Gt;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Lt;
using testing::MatchesRegex;
using testing::Ne;
using testing::Not;
using testing::Optional;
using testing::Pair;
using testing::Pointee;
using testing::Property;
using testing::SizeIs;
using testing::StartsWith;
using testing::ThrowsMessage;
using namespace ZelvoEngine::Example::Map;
using ZelvoEngine::EntityPtr;
using ZelvoEngine::Vector2Int;

namespace {

// The small game's map:        Tomb
//                     Village  Path  Den
constexpr Vector2Int Village{0, 0}, Path{1, 0}, Den{2, 0}, Tomb{1, 1};

/// A session that writes down its pushes: "at (1, 0)", or one letter for each unit of a node.
struct Visitor final : MapSession {
    const DB_Role& GetRole() const override { return role; }
    std::int64_t GetUserGuid() const override { return user.guid; }
    std::uint32_t Level() override { return 7; }
    GameBattleAttr GetMergeBattleAttr() override { return {}; }
    RoundBattle::BattleSkills GetCurEquipSkillConfigs() override { return {}; }
    void SetLastMapResRefreshTime(std::uint64_t time) override { role.last_map_res_refresh_time = time; }

    void SyncMapMessage(const GameProtocol::SYNC_UPDATE_POSITION& message) override {
        heard.push_back("at " + Vector2Int{message.position().x(), message.position().y()}.ToString());
        // Taken out before it is called, so an answer runs once even if it leads to further
        // pushes.
        if (const auto answer = std::exchange(onArrival, {})) answer();
    }
    void SyncMapMessage(const GameProtocol::SYNC_MAP_NODE_INFO& message) override {
        node = message.node();
        auto& letters = heard.emplace_back();
        // The unit type is the index: 1 gives M, 2 P, 3 H, 4 O and 5 N, so ore, herb and player
        // read OHP. A further type needs a further letter.
        for (const auto& unit : node.units()) letters += "?MPHON"[unit.type()];
    }

    DB_User user;
    DB_Role role;
    std::vector<std::string> heard;
    GameProtocol::PB_MAP_NODE_INFO node;
    Action onArrival;
};

class WorldMap : public StoreFixture {
protected:
    void StartServices() override {
        StoreFixture::StartServices();
        // Built anew at each start and before the manager, so nothing heard earlier leaks into a
        // restarted world.
        visitor.emplace();
        Start<MapManager>();
    }

    static auto& map() { return MapManager::GetMap(1); }
    static EntityPtr Grid(Vector2Int position) { return map().GetGridEntity(position); }
    // Hands out a reference so that a test can set the seconds left; at 1 the next beat spawns.
    static int& Countdown(Vector2Int position) {
        return Grid(position)->Require<MonsterRefreshComponent>().curTime;
    }
    static auto Monsters(Vector2Int position) {
        return Grid(position)->GetComponentsInChildren<MonsterComponent>();
    }
    static Vector2Int Where(const EntityPtr& unit) { return unit->Require<PositionComponent>().value; }

    void SignIn(Vector2Int position, std::uint32_t mapId = 1) {
        // The player takes its place from the role, so that is filled in before CreatePlayer gets
        // the session.
        visitor->role.map_id = mapId;
        visitor->role.position = {position.x, position.y};
        MapManager::Init(visitor->user);
        player = MapManager::CreatePlayer(Player(*visitor)).entity;
    }

    /// Builds the maps and lets the player arrive.
    void PlayAt(Vector2Int position) {
        MapManager::Start();
        SignIn(position);
        // Swallows the pushes of the arrival, so a test begins with nothing heard.
        Frame();
    }

    /// What the player hears in a frame of that length.
    std::vector<std::string> Frame(int seconds = 0) {
        clock.Advance(std::chrono::seconds(seconds));
        MapManager::Update();
        return std::exchange(visitor->heard, {});
    }

    template <class Record>
    static Record Store(Record record, Vector2Int position, std::uint32_t mapId = 1) {
        // The stamped copy is returned, so a test can compare its guid and create time with what
        // the map shows.
        record.position = {position.x, position.y};
        record.map_id = mapId;
        SqlManager::Insert(record);
        return record;
    }
    DB_Map_Plant Herb() const { return {visitor->user.guid, SmallGame::Item::Seedling}; }
    DB_Map_Ore Ore() const { return {visitor->user.guid, SmallGame::Item::Iron}; }

    void AddSecondMap(const std::string& layout) {
        // Both halves are needed: the row's Path names the asset under Map/. Call this before
        // MapManager::Start, which builds the maps from them.
        tables.SetAsset("Map/Map2", layout);
        PutRows("MapInfo", R"({"Id": 2, "Name": "孤岛", "Path": "Map2"})");
    }

    static constexpr const char* Island =
        R"({"name": "孤岛", "defaultX": 5, "defaultY": 5, "nodes": [{"x": 5, "y": 5, "name": "村口", "npcs": []}]})";

    std::optional<Visitor> visitor;
    EntityPtr player;
};

TEST_F(WorldMap, NodesComeFirstAndOnlyTheListedOnesHoldMonsters) {
    // The row belongs to Path: its node is still built, but bare, and the gap is logged.
    RemoveRow("MapNodeInfo", 2);
    MapManager::Start();

    EXPECT_THAT(log.TakeErrors(), ElementsAre("找不到该节点的信息配置:小径"));
    EXPECT_EQ(Grid(Path)->ToString(), "Grid:(1, 0)-Entity_1((1, 0))");
    EXPECT_THAT(map().GetAllEntity(Village), Optional(IsEmpty()));
    EXPECT_EQ(map().GetAllEntity({9, 9}), std::nullopt);
    // The nodes take indices 0 to 3 before the first monster is made, so 4 is the first unit of
    // Den.
    EXPECT_EQ(map().GetMapEntity(3), nullptr) << "a node is no unit";
    EXPECT_EQ(map().GetMapEntity(4), Grid(Den)->Children().at(0));
    EXPECT_THAT(Monsters(Den), AllOf(SizeIs(Ge(3)), Each(Field(&MonsterComponent::Skills, SizeIs(1)))));

    EXPECT_THAT(map().FindPath(Village, Tomb), Optional(ElementsAre(Village, Path, Tomb)));
    EXPECT_EQ(map().FindPath(Village, {0, 1}), std::nullopt);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("找不到路径:(0, 0)->(0, 1)"));
    EXPECT_THAT(map().ToString(), StartsWith(std::string(30, ' ') + "(1, 1)")) << "the top row comes first";
}

TEST_F(WorldMap, AnUnusableLayoutIsSkippedUnlessItIsTheLastOne) {
    const auto layout = [](std::string_view nodes) {
        return fmt::format(R"({{"name": "", "defaultX": 0, "defaultY": 0, "nodes": [{}]}})", nodes);
    };
    const std::string origin = R"({"x": 0, "y": 0, "name": "村口", "npcs": []})";
    const std::string elsewhere = R"({"x": 1, "y": 0, "name": "村口", "npcs": []})";
    AddSecondMap(Island);

    // In turn: broken JSON, no nodes, a default position (0, 0) that is no node, and the same node
    // twice.
    for (const auto& text :
         {std::string("{oops"), layout(""), layout(elsewhere), layout(origin + "," + origin)}) {
        tables.SetAsset("Map/Map1", text);
        Restart();
        MapManager::Start();
        // Asking for map 1 falls back to the map that could be built.
        EXPECT_EQ(MapManager::GetMap(1).id(), 2) << text;
        EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("Map1"))) << text;
    }

    tables.Remove("MapInfo", 2);
    Restart();
    EXPECT_THAT(MapManager::Start, ThrowsMessage<std::exception>(HasSubstr("没有可用的地图")));
    log.TakeErrors();
}

TEST_F(WorldMap, ALostPlayerLandsOnTheFirstMapOrTheDefaultNode) {
    AddSecondMap(Island);
    MapManager::Start();

    // Map 99 does not exist, so the first map is used and the position (1, 0) kept. Map 2 exists
    // but has no such node, so its default (5, 5) is used.
    SignIn(Path, 99);
    EXPECT_THAT(Frame(), ElementsAre("at (1, 0)", "P"));
    SignIn(Path, 2);
    EXPECT_THAT(Frame(), ElementsAre("at (5, 5)", "P"));
    EXPECT_EQ(map().player(), nullptr);
}

TEST_F(WorldMap, EverySignInShowsTheUsersRecordsOnce) {
    // The herb names a missing map and still shows on its node; the ore's missing node (8, 8)
    // sends it to the default one. Neither the NPC record nor another user's ore may show up.
    const auto herb = Store(Herb(), Village, 99);
    Store(Ore(), {8, 8});
    Store(DB_Map_Npc(visitor->user.guid), Village);
    Store(DB_Map_Ore(visitor->user.guid + 1, SmallGame::Item::Gold), Village);
    visitor->role.name = "林远";
    MapManager::Start();

    for (int signIn = 0; signIn < 2; ++signIn) {
        SignIn(Village);
        EXPECT_THAT(Frame(), ElementsAre("at (0, 0)", "OHP"));
    }
    const auto units = visitor->node.units();
    EXPECT_EQ(units.at(0).ore().config_id(), SmallGame::Item::Iron);
    EXPECT_EQ(units.at(1).plant().create_time(), herb.create_time);
    EXPECT_EQ(units.at(2).id(), player->creationIndex());
    EXPECT_EQ(units.at(2).player().name(), "林远");
    EXPECT_EQ(units.at(2).player().lv(), 7u);
    EXPECT_THAT(SqlManager::Select<DB_Map_Plant>(), SizeIs(1));

    const auto gathered = map().GetMapEntity(static_cast<int>(units.at(1).id()));
    // Destroying a unit also deletes its row. The handle is then no longer part of the map, so a
    // second call throws.
    map().DestroyEntity(gathered);
    EXPECT_THAT(Frame(), ElementsAre("OP"));
    EXPECT_THAT(SqlManager::Select<DB_Map_Plant>(), IsEmpty());
    EXPECT_THAT([&] { map().DestroyEntity(gathered); },
                ThrowsMessage<std::exception>(StartsWith("该实体不属于这个地图:")));
}

TEST_F(WorldMap, ThePlayerHearsWhereItEndsUpAndWhatStandsThere) {
    Store(Herb(), Path);
    PlayAt(Village);
    EXPECT_THAT(Frame(), IsEmpty());

    map().MoveEntity(player, Path);
    EXPECT_THAT(Frame(), ElementsAre("at (1, 0)", "HP"));

    map().MoveEntity(player, Den);
    // Moves between two frames are folded: the push is made from where the player stands at the
    // update.
    map().MoveEntity(player, Village);
    EXPECT_THAT(Frame(), ElementsAre("at (0, 0)", "P")) << "not the node in between";

    map().MoveEntity(player, Village);
    EXPECT_THAT(Frame(), ElementsAre("at (0, 0)", "P", "P")) << "it both left and entered";

    map().DestroyEntity(map().Create(Store(Ore(), Village)));
    EXPECT_THAT(Frame(), ElementsAre("P", "P")) << "a unit that came and went";

    visitor->onArrival = [this] { map().MoveEntity(player, Village); };
    map().MoveEntity(player, Path);
    // The answer moves the player in the middle of the update, yet this frame still describes
    // Path; the way back is told in the next.
    EXPECT_THAT(Frame(), ElementsAre("at (1, 0)", "HP"));
    EXPECT_THAT(Frame(), ElementsAre("at (0, 0)", "P")) << "a move in answer to a push is not lost";
}

TEST_F(WorldMap, AUnitIsPlacedWholeOrNotAtAll) {
    AddSecondMap(Island);
    PlayAt(Village);
    // Created in the map's world but not yet placed, so each refused StoreUnit can be seen to
    // leave it without a parent and unknown to the map.
    const auto unit = Resource::Create(map().manager(), DB_Map_Npc(1));

    EXPECT_THROW(map().StoreUnit(unit, MapManager::GetMap(2).defaultGrid()), std::logic_error);
    EXPECT_THROW(map().StoreUnit(unit, player), std::logic_error);
    EXPECT_EQ(unit->parent(), nullptr);
    EXPECT_EQ(map().GetMapEntity(unit->creationIndex()), nullptr);

    map().StoreUnit(unit, Grid(Village));
    // An entity without a unit component is logged and left out, and the push still names the
    // others.
    map().manager().CreateEntity(Grid(Village), "Mist");
    EXPECT_THAT(Frame(), ElementsAre("PN"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("不是地图单位:Mist")));
}

TEST_F(WorldMap, InputMovesByItsLastStepAndKillsInSilence) {
    PlayAt(Path);
    auto& input = player->Require<InputComponent>();

    input.AddInputData({InputType::Move, Vector2Int::Left});
    // The later step replaces the earlier one instead of adding to it: from (1, 0) the player
    // lands on (2, 0), not back on (1, 0).
    input.AddInputData({InputType::Move, Vector2Int::Right});
    EXPECT_THAT(Frame(), ElementsAre("at (2, 0)", MatchesRegex("M{3,6}P")));

    input.AddInputData({InputType::Move, Vector2Int::Right});
    EXPECT_THAT(Frame(), IsEmpty());
    // The refused step was used up, so it is not tried again and the error is logged once.
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("目标位置不可达到:(3, 0)"));

    const auto before = Grid(Den)->Children();
    // Removes the first unit of the node and keeps the order of the rest.
    input.AddInputData({InputType::Kill});
    EXPECT_THAT(Frame(), IsEmpty());
    EXPECT_THAT(Grid(Den)->Children(), ElementsAreArray(before.begin() + 1, before.end()));
    EXPECT_EQ(map().GetMapEntity(before[0]->creationIndex()), nullptr);
}

TEST_F(WorldMap, MonstersAreReplacedOnlyWhileThePlayerStandsByThem) {
    MapManager::Start();
    Countdown(Den) = 2;
    const auto old = Grid(Den)->Children();
    SignIn(Path);
    Frame();
    Frame(1);
    // A second has passed with the player one node away, and the countdown stands still.
    EXPECT_EQ(Countdown(Den), 2);

    map().MoveEntity(player, Den);
    Frame(1);
    EXPECT_THAT(Frame(1), IsEmpty()) << "the beat comes after the frame's pushes";
    const auto heard = Frame();
    // Units are listed in order of arrival, so the waiting player comes before the new monsters.
    ASSERT_THAT(heard, ElementsAre(MatchesRegex("PM{3,6}"), _));
    EXPECT_EQ(heard[1], heard[0]) << "once for the arrivals and once for the departures";
    EXPECT_THAT(old, Each(Pointee(Property(&ZelvoEngine::GameEntity::IsAlive, false))));

    const auto& first = *Monsters(Den).at(0);
    EXPECT_EQ(visitor->node.units(1).monster().monster_id(), SmallGame::Monster::Wolf);
    EXPECT_EQ(visitor->node.units(1).monster().level(), first.level);
}

TEST_F(WorldMap, SpawnsKeepToTheirOdds) {
    PlayAt(Tomb);
    std::map<std::size_t, int> sizes;
    std::map<GameQualityType, std::set<int>> levels;
    for (int spawn = 0; spawn < 1000; ++spawn) {
        // One second left makes every round spawn, and the old monsters are replaced, so the count
        // below is that of this spawn alone.
        Countdown(Tomb) = 1;
        Frame(1);
        ASSERT_THAT(Countdown(Tomb), AllOf(Ge(60), Le(180)));
        ++sizes[Monsters(Tomb).size()];
        for (const auto* monster : Monsters(Tomb)) levels[monster->quality].insert(monster->level);
    }

    const auto about = [](int times) { return AllOf(Gt(times - 50), Lt(times + 50)); };
    // The expected counts add up to the 1000 spawns: 250 + 375 + 281 + 94. Each may stray by less
    // than 50.
    EXPECT_THAT(sizes, ElementsAre(Pair(3, about(250)), Pair(4, about(375)), Pair(5, about(281)),
                                   Pair(6, about(94))));
    EXPECT_THAT(levels[GameQualityType::Ordinary], AllOf(SizeIs(10), Contains(11), Contains(20)));
    EXPECT_THAT(levels[GameQualityType::Profound], ElementsAre(16, 17, 18, 19, 20));
}

TEST_F(WorldMap, AGapInTheMonsterTablesIsLoggedAndLeavesNothingBehind) {
    RemoveRow("MonsterInfo", SmallGame::Monster::Wolf);
    RemoveRow("MonsterStateInfo", 2);
    PlayAt(Tomb);
    EXPECT_THAT(log.TakeErrors(), Contains("1类型的怪物不存在1境界的配置"));

    Countdown(Tomb) = 1;
    Frame(1);
    EXPECT_THAT(log.TakeErrors(), Not(IsEmpty()));
    // The countdown is drawn anew even when the spawn fails, so the failure does not repeat on
    // every beat.
    EXPECT_GE(Countdown(Tomb), 60);
    EXPECT_THAT(map().manager().GetAllGameEntities(), SizeIs(5)) << "four nodes and the player";
}

TEST_F(WorldMap, HerbsGrowOneAtATimeUpToFiveANode) {
    PlayAt(Village);
    Grid(Village)->AddComponent<PlantRefreshComponent>();
    Grid(Path)->AddComponent<PlantRefreshComponent>();
    const auto herbs = [] { return SqlManager::Select<DB_Map_Plant>().size(); };

    // Two nodes can grow herbs, but only one herb exists after 6 seconds and the second is there
    // after 7.
    Frame(1);
    Frame(5);
    EXPECT_EQ(herbs(), 1u);
    Frame(1);
    EXPECT_EQ(herbs(), 2u);
    // One herb a round would make 14; the limit of five on each of the two nodes stops it at 10.
    for (int i = 0; i < 12; ++i) Frame(6);
    EXPECT_EQ(herbs(), 10u);
    EXPECT_THAT(Grid(Path)->Children(), SizeIs(5));
}

TEST_F(WorldMap, TheHourlyRefreshReplacesHerbsAndOresInMapAndStore) {
    const auto old = Store(Herb(), Path);
    MapManager::Start();
    map().RefreshMapRes();
    SignIn(Village);
    MapManager::Create(Store(DB_Map_Npc(visitor->user.guid), Village));
    visitor->role.last_map_res_refresh_time = TimeTool::GetCurTime();

    // The refresh is due after 3600 seconds: at 3599 the call changes nothing, as the empty frame
    // after it shows, and one second later it works.
    Frame(3599);
    map().RefreshMapRes();
    EXPECT_THAT(Frame(1), IsEmpty());
    map().RefreshMapRes();
    EXPECT_THAT(Frame(), ElementsAre(MatchesRegex("PNH{1,5}O{1,5}")));
    EXPECT_EQ(visitor->role.last_map_res_refresh_time, TimeTool::GetCurTime());

    const auto units =
        ZelvoEngine::EntityExtend::GetComponents<PlantComponent>(map().manager().GetAllGameEntities());
    // Map and store must agree: as many rows as plants on the map, and none of them the old one.
    EXPECT_THAT(SqlManager::Select<DB_Map_Plant>(),
                AllOf(SizeIs(units.size()), Each(Field(&GuidData::guid, Ne(old.guid)))));
}

TEST_F(WorldMap, AMonsterWithAMindRestsAndThenWalksANodeASecond) {
    PlayAt(Path);
    const auto wolf = Grid(Den)->Children().at(0);
    const auto mind = AIResources::CreateMonsterAI(wolf);
    // The mind is also held by the test, so its state can be read after the wolf is destroyed.
    wolf->AddComponent<MonsterAIComponent>(mind);

    // Draws are spent until the coming one picks the first node.
    using ZelvoEngine::Random;
    while (ZelvoEngine::SeededRandom(Random::Generator()).Next(4) != 0) Random::Next(0, 1);

    Frame(1);
    EXPECT_THAT(mind->ToString(),
                StartsWith("当前状态:ZelvoEngine.Example.Map.AI.IdleState\nSequence\n<color=#FFFF00>  1/2"));
    Frame(1);
    EXPECT_THAT(Frame(1), IsEmpty()) << "the path begins where it stands";
    // The way is Den, Path, Village. Den changes nothing and is not heard, Path puts the wolf
    // beside the player, and Village takes it away again.
    EXPECT_THAT(Frame(1), ElementsAre("PM"));
    EXPECT_THAT(Frame(1), ElementsAre("P"));
    EXPECT_EQ(Where(wolf), Village);
    EXPECT_THAT(mind->ToString(), HasSubstr("TestState"));
    Frame(1);
    EXPECT_THAT(mind->ToString(), HasSubstr("IdleState"));

    map().DestroyEntity(wolf);
    Frame(5);
    EXPECT_THAT(mind->ToString(), HasSubstr("IdleState"));
}

TEST_F(WorldMap, TheCanvasCutsBlocksByCharacters) {
    ZelvoEngine::ConsoleMap canvas({4, 4}, {2, 3}, '.');
    // The block is 2 wide and 3 high. Cut by characters, not UTF-8 bytes, the first text leaves
    // 灰背; its line break costs a row, so ab lands on the third and cut falls outside.
    canvas.SetContent(1, 0, {"灰背獾\n", "ab", "cut"});
    canvas.SetContent(3, 3, {"xy"});

    EXPECT_EQ(canvas.ToString(), ".灰背.\n....\n.ab.\n...x\n");
    EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

}  // namespace
