/*
 * Creates one world per map, fills it with systems and routes users and players to the right map.
 * `Start` comes first, since `GetMap` throws while there are no maps, and `Init` then lets the
 * frames tick.
 */
#include "world/map/MapManager.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigManager.h"
#include "world/map/Systems.h"

namespace ZelvoEngine::Example::Map {

void MapManager::Start() {
    const auto& maps = Current().maps_;
    if (!maps.empty()) throw std::logic_error("地图已经创建");

    for (const auto* config : ConfigManager::GetConfigs<MapInfoConfig>()) {
        // The guard wraps a single map, so one bad layout does not stop the others.
        Engine::Log::Guard([config] { Build(*config); });
    }
    if (maps.empty()) throw std::runtime_error("没有可用的地图,请检查地图表和Map文件夹");
    ECSManager::Initialize();
}

void MapManager::Build(const MapInfoConfig& config) {
    auto& world = ECSManager::GetECSManager(config.Id);
    auto& map = world.GetSingleComponent<Map>();
    map.Init(config);

    // Each pass runs the systems in this order.
    world.AddSystem<InputSystem>();
    world.AddSystem<MonsterAISystem>();
    world.AddSystem<MoveSystem>();
    world.AddSystem<MonsterRefreshSystem>();
    world.AddSystem<PlantRefreshSystem>();
    world.AddSystem<MapSystem>();

    Engine::Log::Info("创建地图:" + config.Name);
    // Registered last, so a map whose `Init` threw is never found by `GetMap`.
    Current().maps_.push_back(&map);
}

void MapManager::Init(const GameLogic::DB_User& user) {
    auto& self = Current();
    // Without this a second sign-in would add its units to those of the first.
    for (auto* map : self.maps_) map->DiscardUserUnits();

    self.signedIn_ = true;
    CreateMapUnit<GameLogic::DB_Map_Ore>(user);
    CreateMapUnit<GameLogic::DB_Map_Plant>(user);
    CreateMapUnit<GameLogic::DB_Map_Npc>(user);
}

MapManager::Placement MapManager::CreatePlayer(const Player& player) {
    auto& map = GetMap(player.map_id());
    // The map is returned too, as it may differ from the one the player's role names.
    return {&map, map.CreatePlayer(player)};
}

void MapManager::Update() {
    if (Current().signedIn_) ECSManager::Update();
}

Map& MapManager::GetMap(int mapId) {
    const auto& maps = Current().maps_;
    if (maps.empty()) throw std::logic_error("地图尚未创建");
    const auto found = std::ranges::find(maps, mapId, &Map::id);
    // With maps 1 and 2, asking for 9 gives whichever comes first in the table.
    return found != maps.end() ? **found : *maps.front();
}

}  // namespace ZelvoEngine::Example::Map
