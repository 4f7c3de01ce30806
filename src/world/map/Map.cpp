/*
 * Builds a map's nodes from its layout and keeps track of the units standing on them. A new unit
 * passes through `StoreUnit`, which puts it under a node and registers it by creation index;
 * moving and removing then accept registered, living units. A unit's place is held twice, as its
 * parent node and in its `PositionComponent`, and `Enter` sets both. `Enter` and `Leave` also note
 * on the nodes what has changed, for the next synchronisation.
 */
#include "world/map/Map.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "config/ConfigManager.h"
#include "core/maths/Numeric.h"
#include "core/random/Random.h"
#include "engine/Log.h"
#include "world/map/ConsoleMap.h"
#include "world/map/Resource.h"
#include "world/pathfinding/AStar.h"

namespace ZelvoEngine::Example::Map {
namespace {

/// The positions of a layout's nodes, once it is known that a map can be built from them.
std::vector<Vector2Int> CheckedPositions(const MapConfig& layout, const std::string& path) {
    std::vector<Vector2Int> positions;
    std::unordered_set<Vector2Int> taken;
    for (const auto& node : layout.nodes) {
        const Vector2Int position{node.x, node.y};
        // `insert` reports false for a position seen before. Two nodes in one place would leave
        // the first unreachable through `nodeAt_`.
        if (!taken.insert(position).second) {
            throw std::runtime_error(fmt::format("地图{}的节点重复:{}", path, position.ToString()));
        }
        positions.push_back(position);
    }

    const Vector2Int start{layout.defaultX, layout.defaultY};
    // This also rejects a layout without nodes, so a built map has at least one node and a default
    // to fall back on.
    if (!taken.contains(start)) {
        throw std::runtime_error(fmt::format("地图{}的默认位置不是节点:{}", path, start.ToString()));
    }
    return positions;
}

// Lets the error messages below name an entity that may be null.
std::string TextOf(const EntityPtr& entity) {
    return entity ? entity->ToString() : "";
}

}  // namespace

void Map::Init(const MapInfoConfig& mapInfoConfig) {
    // `walkable_` doubles as the sign that the map is built. It is filled after the layout has
    // passed its checks and before the first node entity is created.
    if (walkable_) throw std::logic_error("地图已经创建:" + mapInfoConfig.Name);
    const auto layout = ConfigManager::GetMapConfig(mapInfoConfig.Path);
    if (!layout) throw std::runtime_error("地图无法解析:" + mapInfoConfig.Path);
    walkable_.emplace(CheckedPositions(*layout, mapInfoConfig.Path));

    id_ = mapInfoConfig.Id;
    for (const auto& node : layout->nodes) {
        const Vector2Int position{node.x, node.y};
        // The index is taken before the push, so it is that of the node about to be added.
        nodeAt_[position] = nodes_.size();
        nodes_.push_back({Resource::CreateGridEntity(manager(), position, node), position});
    }
    defaultGrid_ = GetGridEntity({layout->defaultX, layout->defaultY});
}

// `player_` needs no reset when the player is removed: a destroyed entity has no components, so
// this gives null.
PlayerComponent* Map::player() const {
    return player_ ? player_->GetComponent<PlayerComponent>() : nullptr;
}

EntityPtr Map::CreatePlayer(const Player& role) {
    const auto position = role.index();
    player_ = Place(Resource::CreatePlayerEntity(manager(), role), position);
    return player_;
}

EntityPtr Map::CreateMonster(const EntityPtr& grid, const MonsterInfoConfig& config, int state) {
    auto unit = Resource::CreateMonsterEntity(manager(), config, state);
    // A null grid, or one from another map, sends the monster to the default node.
    StoreUnit(unit, IsNode(grid) ? grid : defaultGrid_);
    return unit;
}

template <class Record>
EntityPtr Map::CreateStored(const Record& data) {
    return Place(Resource::Create(manager(), data), {data.position.first, data.position.second});
}

EntityPtr Map::Create(const GameLogic::DB_Map_Plant& data) {
    return CreateStored(data);
}

EntityPtr Map::Create(const GameLogic::DB_Map_Ore& data) {
    return CreateStored(data);
}

EntityPtr Map::Create(const GameLogic::DB_Map_Npc& data) {
    auto unit = CreateStored(data);
    Engine::Log::Info("创建NPC:" + unit->ToString());
    return unit;
}

void Map::StoreUnit(const EntityPtr& entity, const EntityPtr& targetGrid) {
    // The node is looked up first, so a wrong target throws before the unit is touched.
    auto& node = NodeOf(targetGrid);
    // A node is refused as a unit, since it would become a child in the tree of nodes.
    if (!entity || &entity->manager() != &manager() || IsNode(entity)) {
        throw std::logic_error("该实体不属于这个地图:" + TextOf(entity));
    }
    Enter(node, entity);
    units_[entity->creationIndex()] = entity;
}

bool Map::MoveEntity(const EntityPtr& entity, Vector2Int targetPosition) {
    const auto target = GetGridEntity(targetPosition);
    if (!target) {
        Engine::Log::Error("目标位置不可达到:" + targetPosition.ToString());
        return false;
    }
    ExpectUnit(entity);
    // `Leave` finds the old node through the parent, which `Enter` replaces, so the order matters.
    // Going from (1,1) to (1,2) marks (1,1) as left and lists the unit as entered at (1,2).
    Leave(entity);
    Enter(NodeOf(target), entity);
    return true;
}

void Map::DestroyEntity(EntityPtr entity) {
    ExpectUnit(entity);
    // The resource is told while its entity still has its components and its parent. `Leave` needs
    // the parent too.
    if (auto* resource = entity->GetComponent<MapResComponent>()) resource->OnDestroy();
    Leave(entity);
    DiscardEntity(std::move(entity));
}

// Taking the pointer by value keeps the entity alive after `units_` lets go of it. `Leave` is not
// called, so the node is not marked as changed.
void Map::DiscardEntity(EntityPtr entity) {
    ExpectUnit(entity);
    units_.erase(entity->creationIndex());
    entity->Destroy();
}

void Map::DiscardUserUnits() {
    for (const auto& entity : manager().GetAllGameEntities()) {
        const bool isUsers =
            entity->GetComponent<PlayerComponent>() || entity->GetComponent<MapResComponent>();
        // The world also holds entities that are not units of the map, and `DiscardEntity` would
        // throw for those.
        if (isUsers && GetMapEntity(entity->creationIndex())) DiscardEntity(entity);
    }
}

EntityPtr Map::GetMapEntity(int creationIndex) const {
    const auto found = units_.find(creationIndex);
    // An entity destroyed directly may still be listed here, so a dead one counts as absent.
    return found != units_.end() && found->second->IsAlive() ? found->second : nullptr;
}

EntityPtr Map::GetGridEntity(Vector2Int position) const {
    const auto found = nodeAt_.find(position);
    return found != nodeAt_.end() ? nodes_[found->second].grid : nullptr;
}

std::optional<std::vector<EntityPtr>> Map::GetAllEntity(Vector2Int position) const {
    const auto grid = GetGridEntity(position);
    // No node gives nothing, while an empty node gives an empty list. The list is a copy, so the
    // caller may move units while going through it.
    if (!grid) return std::nullopt;
    return grid->Children();
}

std::optional<std::vector<Vector2Int>> Map::FindPath(Vector2Int startPoint, Vector2Int endPoint) const {
    auto search = AStar::FindPath(walkable_.value(), startPoint, endPoint, DirectionType::Directional4);
    if (std::vector<Vector2Int> path; search.WaitFindComplete(path)) return path;

    Engine::Log::Error(fmt::format("找不到路径:{0}->{1}", startPoint.ToString(), endPoint.ToString()));
    return std::nullopt;
}

Vector2Int Map::GetRandomIndex() const {
    return Random::GetRandom(nodes_).position;
}

std::string Map::ToString() const {
    constexpr Vector2Int CanvasSize{200, 50};
    constexpr Vector2Int BlockSize{20, 5};
    // Blocks are 20 columns wide, which leaves a gap of 10 between neighbours.
    constexpr int ColumnsPerNode = 30;

    ConsoleMap canvas(CanvasSize, BlockSize, ' ');
    for (const auto& node : nodes_) {
        // The position takes the first of the block's five lines, which leaves four for the units.
        std::vector lines{node.position.ToString()};
        for (const auto& unit : node.grid->Children()) lines.push_back(unit->ToString());
        const int row = walkable_->size().y - 1 - (node.position.y - walkable_->min().y);
        canvas.SetContent(Numeric::WrapMultiply(node.position.x, ColumnsPerNode),
                          Numeric::WrapMultiply(row, BlockSize.y), lines);
    }
    return canvas.ToString();
}

bool Map::IsNode(const EntityPtr& grid) const {
    const auto* position = grid ? grid->GetComponent<PositionComponent>() : nullptr;
    // A unit has the same position as the node under it, so the entity itself must match as well.
    return position && GetGridEntity(position->value) == grid;
}

Map::Node& Map::NodeOf(const EntityPtr& grid) {
    if (!IsNode(grid)) throw std::logic_error("该节点不属于这个地图:" + TextOf(grid));
    return nodes_[nodeAt_.at(grid->Require<PositionComponent>().value)];
}

void Map::ExpectUnit(const EntityPtr& entity) const {
    // Creation indexes are unique within one world only. Unit 3 of another map would find this
    // map's unit 3, hence the comparison of the entities.
    if (!entity || GetMapEntity(entity->creationIndex()) != entity) {
        throw std::logic_error("该实体不属于这个地图:" + TextOf(entity));
    }
}

void Map::Enter(Node& node, const EntityPtr& unit) {
    unit->Require<PositionComponent>().SetValue(node.position);
    unit->SetParent(node.grid);
    // A unit that steps away and back between two synchronisations is listed once.
    if (std::ranges::find(node.entered, unit) == node.entered.end()) node.entered.push_back(unit);
    changed_ = true;
}

void Map::Leave(const EntityPtr& unit) {
    // The unit stays a child of the node here; `SetParent` or `Destroy` detaches it afterwards.
    NodeOf(unit->parent()).anyLeft = true;
    changed_ = true;
}

EntityPtr Map::Place(EntityPtr unit, Vector2Int position) {
    const auto grid = GetGridEntity(position);
    StoreUnit(unit, grid ? grid : defaultGrid_);
    return unit;
}

}  // namespace ZelvoEngine::Example::Map
