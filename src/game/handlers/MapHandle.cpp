/*
 * Serves the requests of the grid map: one-step moves, fights, gathering, and the choice of idle
 * battle area. Handlers check the request and refuse with a negative code before they change
 * anything; after that they update the map, the role record and the rewards together. Fights and
 * gathering both find their target through FindUnit and destroy its entity once it has been beaten
 * or harvested. The two public formation builders share CreatePack and differ in where companions
 * come from and in who decides the count.
 */
#include "game/handlers/MapHandle.h"

#include <algorithm>

#include "core/random/Random.h"
#include "game/common/BattleCommon.h"
#include "protocol/codes/ShortNames.h"
#include "world/map/MapBattleUnits.h"
#include "world/pathfinding/AStar.h"

namespace GameLogic {

using namespace ZelvoEngine::Example::Map;
using RoundBattle::BattleFormation;
using ZelvoEngine::Random;
using ZelvoEngine::Vector2Int;

namespace {

// The one request type that MAP_HANDLE acts on; any other gets a response that merely echoes its
// type.
constexpr std::uint32_t ChangeAreaType = 1;
constexpr int MaxCompanionLevelGap = 5;
constexpr int MaxOreCount = 5;

/// The leader and its companions, who are of the kinds that `drawKind` gives but share its quality and
/// skills.
template <class DrawKind>
BattleFormation CreatePack(const MonsterComponent& leader, int count, DrawKind drawKind) {
    // The leader is always in the pack, so a count of 1 or less still gives one unit.
    std::vector units{RoundBattle::CreateByMapUnit(leader)};
    for (int i = 1; i < count; ++i) {
        const MonsterInfoConfig& kind = drawKind()->monsterInfoConfig();
        // Near the bottom of the scale the range reaches below 1: a leader of level 3 gives a
        // lower bound of -2, and draws under 1 are raised to 1.
        const int level = std::max(Random::Next(leader.level - MaxCompanionLevelGap, leader.level), 1);
        units.push_back(RoundBattle::BattleUnit::CreateByMonster(kind, level, leader.Skills, leader.quality));
    }

    BattleFormation formation;
    formation.InsertByRandom(units);
    return formation;
}

}  // namespace

// True for the four side neighbours only. From (3,4), the cell (3,5) is at distance 1, while the
// diagonal (4,5) is at 2 and the cell itself at 0.
bool MapHandle::IsNext(Vector2Int a, Vector2Int b) {
    return ZelvoEngine::AStarFindHandle::GetManhattanDistance(a, b) == 1;
}

BattleFormation MapHandle::CreateMonsterBattleFormation(const MonsterComponent& monster, int count) {
    // Companions are drawn from the monsters under the parent node, so an entity without a parent
    // has nothing to draw from and is an error here.
    const auto node = monster.entity().parent();
    if (!node) throw std::logic_error("该实体不属于这个地图:" + monster.entity().ToString());

    const auto neighbours = node->GetComponentsInChildren<MonsterComponent>();
    // Each draw is independent, so one neighbour can lend its kind to several companions.
    return CreatePack(monster, count, [&] { return Random::GetRandom(neighbours); });
}

BattleFormation MapHandle::CreateMonsterBattleFormation(const MonsterComponent& monster, int playerCount,
                                                        int& monsterCount) {
    // Checked before the draw, so monsterCount is left untouched when this throws.
    if (playerCount > BattleFormation::SlotCount) {
        throw std::invalid_argument(fmt::format("超出队伍上限:{}", playerCount));
    }
    monsterCount = BattleCommon::DrawEncounter(BattleType::Normal, playerCount).monsterCount;
    // Every draw returns the leader, which gives companions of its own kind.
    return CreatePack(monster, monsterCount, [&] { return &monster; });
}

void MapHandle::BindEvent() {
    Bind(&MapHandle::MAP_MOVE);
    Bind(&MapHandle::MAP_BATTLE);
    Bind(&MapHandle::MAP_COLLECT);
    Bind(&MapHandle::MAP_HANDLE);
}

CS_MAP_HANDLE_RSP MapHandle::MAP_HANDLE(const CS_MAP_HANDLE_REQ& req) {
    auto rsp = req.type() == ChangeAreaType ? MAP_HANDLE_ChangeMap(req) : CS_MAP_HANDLE_RSP();
    // Set after the branch, so that a refused change of area carries the type as well.
    rsp.set_type(req.type());
    return rsp;
}

CS_MAP_HANDLE_RSP MapHandle::MAP_HANDLE_ChangeMap(const CS_MAP_HANDLE_REQ& req) {
    const auto areaId = req.select_map_id();
    // Choosing the current area again is refused, which also keeps its grade from being reset
    // below.
    if (areaId == role().battle_map_id) return Refuse(-1, "重复的地图id:{}", areaId);
    if (!ConfigManager::GetConfig<BattleMapConfig>(areaId)) return Refuse(-2, "选择地图不存在:{}", areaId);

    role().battle_map_id = areaId;
    role().battle_map_grade = 0;
    gameData().UpdateData(role());
    return {};
}

CS_MAP_MOVE_RSP MapHandle::MAP_MOVE(const CS_MAP_MOVE_REQ& req) {
    // An absent protobuf message reads as its defaults, so without this test the request would
    // count as a move to (0,0).
    if (!req.has_position()) throw std::invalid_argument("移动请求没有目标位置");

    auto& map = session().map();
    const Vector2Int target{req.position().x(), req.position().y()};
    if (!map.GetGridEntity(target)) return Refuse(-1, "目标节点不存在:{}", target.ToString());

    const auto here = session().position().value;
    if (!IsNext(here, target))
        return Refuse(-2, "目标位置不可到达:{0}->{1}", here.ToString(), target.ToString());

    // The entity on the map and the saved role position must change together, and only after both
    // checks have passed.
    map.MoveEntity(session().gameEntity(), target);
    role().position = {target.x, target.y};
    gameData().UpdateData(role(), false);  // the map pushes the position in its next frame
    return {};
}

CS_MAP_BATTLE_RSP MapHandle::MAP_BATTLE(const CS_MAP_BATTLE_REQ& req) {
    const auto unit = FindUnit(req.id());
    if (!unit) return Refuse(-1, "找不到对应的单位:{}", req.id());

    const auto* fighter = unit->GetComponent<BattleComponent>();
    if (!fighter) return Refuse(-2, "该单位不是战斗单位:{}", unit->ToString());

    // Battle units of other kinds stop here, since OnBattleMonster needs the level, quality and
    // configuration of a monster.
    const auto* monster = dynamic_cast<const MonsterComponent*>(fighter);
    if (!monster) {
        Debug::LogError("TODO 未处理单位类型:" + fighter->ToString());
        return Refuse(-3, "该单位类型不支持进行战斗:{}", fighter->ToString());
    }

    CS_MAP_BATTLE_RSP rsp;
    *rsp.mutable_record() = OnBattleMonster(*monster);
    return rsp;
}

// Fights and settles the result. The size of the pack depends on the session's battle type and the
// number of active attackers. A loss pays nothing and leaves the monster on the map, while
// OnBattleOver is told of either outcome.
PB_BATTLE_RECORD MapHandle::OnBattleMonster(const MonsterComponent& monster) {
    const auto attackers = CreatePlayerBattleFormation();
    const auto [count, dropBonus] =
        BattleCommon::DrawEncounter(session().GetBattleType(), attackers.ActiveCount());
    auto record = BattleCommon::Fight(attackers, CreateMonsterBattleFormation(monster, count));

    const bool isWin = record.result().atk_is_win();
    if (isWin) {
        RewardCollection rewards;
        // One reward is rolled per enemy, each from the leader's kind, level and quality, even
        // where the companions were of other kinds.
        for (int i = 0; i < count; ++i) {
            rewards.CreateMonsterReward(monster.monsterInfoConfig(), monster.level, monster.quality,
                                        dropBonus);
        }
        PayBattleRewards(rewards, record);
        // Comes after the rewards, which still read the monster; the shared pointer keeps its
        // entity alive during the call.
        session().map().DestroyEntity(monster.entity().shared_from_this());
    }
    session().OnBattleOver(isWin);
    return record;
}

CS_MAP_COLLECT_RSP MapHandle::MAP_COLLECT(const CS_MAP_COLLECT_REQ& req) {
    const auto unit = FindUnit(req.id());
    if (!unit) return Refuse(-1, "找不到对应的单位:{}", req.id());

    // The yield is settled first, so that a gap in the tables does not cost the player the unit.
    CS_MAP_COLLECT_RSP rsp;
    const auto yield = [&](ConfigId itemId, int least, int most) {
        // The id is already known; the lookup is there to make a missing item row fail before the
        // unit is destroyed.
        const auto& item = ConfigManager::Require<ItemInfoConfig>(itemId);
        *rsp.add_rewards() = CreateItemReward(item.Id, Random::Next(least, most));
    };
    if (const auto* herb = unit->GetComponent<PlantComponent>()) {
        const auto& config = ConfigManager::Require<PlantInfoConfig>(herb->data.value().config_id);
        for (const auto& entry : config.GetRewardDatas()) yield(entry.itemId, entry.minCount, entry.maxCount);
    } else if (const auto* ore = unit->GetComponent<OreComponent>()) {
        // Ore has no reward table: its own config id serves as the item id, with a count drawn
        // from 1 and MaxOreCount.
        yield(ore->data.value().config_id, 1, MaxOreCount);
    } else {
        return Refuse(-2, "该单位不是采集单位:{}", unit->ToString());
    }

    session().map().DestroyEntity(unit);
    HandleRewardAndSyncData(rsp.rewards());
    return rsp;
}

ZelvoEngine::EntityPtr MapHandle::FindUnit(std::uint64_t id) const {
    // Ids that differ only in the high half meet the same unit: 4294967301, which is 2^32 + 5,
    // finds unit 5.
    return session().map().GetMapEntity(static_cast<int>(id));  // by the low 32 bits
}

}  // namespace GameLogic
