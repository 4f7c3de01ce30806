/*
 * Tracks the player's map, position and surrounding units through three pushes. The sign-in picks
 * the map and sets the position, a node push replaces the units, and a position push moves the
 * player. Positions count nodes, while MapCells counts cells of the doubled grid, so the road
 * queries and GetNodeConfig take different coordinates.
 */
#include "client/mirrors/MapManager.h"

#include "client/mirrors/MapCells.h"
#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"

MapManager::MapManager(ReceiveHandle& receive) {
    registrations_.Keep(receive.Regist(this, &MapManager::McSyncAllData));
    registrations_.Keep(receive.Regist(this, &MapManager::McSyncMapNodeInfo));
    registrations_.Keep(receive.Regist(this, &MapManager::McSyncUpdatePosition));
}

const MapConfig::MapNodeConfig* MapManager::GetNodeConfig(Vector2Int index) {
    // Doubling cancels the halving in NodeAt: index (3, 1) becomes cell (6, 2), which finds node
    // (3, 1).
    return mapConfig() ? MapCells::NodeAt(*mapConfig(), index * 2) : nullptr;
}

bool MapManager::IsExistVerRoad(Vector2Int index) {
    return mapConfig() && MapCells::HasVerRoad(*mapConfig(), index);
}

bool MapManager::IsExistHorRoad(Vector2Int index) {
    return mapConfig() && MapCells::HasHorRoad(*mapConfig(), index);
}

std::vector<MapManager::NodeData> MapManager::GetCurNodeDatas() {
    const auto* node = GetNodeConfig(position());
    if (!node) {
        // Without a node the result is empty, even if units are held.
        Engine::Log::Error("找不到Node:" + position().ToString());
        return {};
    }

    std::vector<NodeData> entries;
    for (const int id : node->npcs) {
        // An id without a row is skipped. The entry points at the row itself and holds no copy.
        if (const auto* npc = ConfigManager::GetConfig<NPCInfoConfig>(id)) entries.emplace_back(*npc);
    }
    for (const auto& unit : Current().units_) entries.emplace_back(unit);
    return entries;
}

void MapManager::McSyncAllData(const SYNC_ALL_DATA& sync) {
    mapInfoConfig_ = ConfigManager::GetConfig<MapInfoConfig>(sync.role().map_id());
    // The layout's path comes from the map's row, so a missing row also leaves the layout null.
    auto layout = mapInfoConfig_ ? ConfigManager::GetMapConfig(mapInfoConfig_->Path) : std::nullopt;
    mapConfig_ = layout ? std::make_shared<MapConfig>(std::move(*layout)) : nullptr;
    MoveTo(sync.role().position());
}

void MapManager::McSyncMapNodeInfo(const SYNC_MAP_NODE_INFO& sync) {
    units_.clear();
    // Each unit gets its own shared copy, so entries handed out earlier survive the clear.
    for (const auto& unit : sync.node().units()) units_.push_back(std::make_shared<PB_MAP_UNIT>(unit));
}

void MapManager::McSyncUpdatePosition(const SYNC_UPDATE_POSITION& sync) {
    MoveTo(sync.position());
}

void MapManager::MoveTo(const PB_VECTOR2_INT& target) {
    position_ = {target.x(), target.y()};
    Engine::Log::Info("当前位置:" + position_.ToString());
}
