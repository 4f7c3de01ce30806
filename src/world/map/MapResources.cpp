// How herbs and ores come to the map.

#include "config/ConfigManager.h"
#include "core/random/Random.h"
#include "core/time/StopwatchTools.h"
#include "core/time/TimeTool.h"
#include "engine/Log.h"
#include "world/ecs/ComponentGroup.h"
#include "world/map/Map.h"

namespace ZelvoEngine::Example::Map {
namespace {

constexpr std::uint64_t RefreshSeconds = 3600;
constexpr int MaxPerNode = 5;

}  // namespace

template <class Record>
void Map::AddResource(Record data, Vector2Int position) {
    // Set before storing, because the record and the new unit both take their place from `data`.
    data.position = {position.x, position.y};
    SqlManager::Insert(data);
    Create(data);
}

void Map::RefreshMapRes() {
    auto* owner = player();
    const auto now = GameLogic::TimeTools::CurTime();
    // With a last refresh at 10000, a call at 13599 returns and one at 13600 goes ahead. Without a
    // player there is nobody to own the resources.
    if (!owner || now - owner->last_map_res_refresh_time() < RefreshSeconds) return;

    Engine::Log::Info("刷新地图资源");
    // Recorded before the work starts, so the hour counts from the beginning of the refresh.
    owner->Setlast_map_res_refresh_time(now);
    StopwatchTools::Restart();
    ClearRes();
    StopwatchTools::Record("刷新时间:");
    CreatRes();
}

void Map::ClearRes() {
    const auto remove = [this](const Component& resource) {
        // Going through `DestroyEntity` rather than `DiscardEntity` removes the stored record as
        // well and marks the node as changed.
        DestroyEntity(resource.entity().shared_from_this());
    };
    ComponentGroup<PlantComponent>::Create(manager()).ForeachArray(remove);
    ComponentGroup<OreComponent>::Create(manager()).ForeachArray(remove);
}

void Map::CreatRes() {
    // Throws before anything is created if the map has no player.
    const auto userGuid = RequirePlayer().user_guid();
    for (const auto& node : nodes_) {
        // The bound is drawn anew for each unit, which makes two or three the usual number.
        for (int count = 0; count < Random::Next(1, MaxPerNode); ++count) GrowPlant(node.position);
        // Draws of 3, 3 and 2 give two ores: the counts 0 and 1 pass, then 2 < 2 fails. The lower
        // bound of 1 ensures at least one.
        for (int count = 0; count < Random::Next(1, MaxPerNode); ++count) {
            AddResource(GameLogic::DB_Map_Ore::CreateRandom(userGuid), node.position);
        }
    }
}

// Picks one row of the herb table at random and stores its id under the player's user, so a player
// must be on the map.
void Map::GrowPlant(Vector2Int position) {
    const auto herbs = ConfigManager::GetConfigs<PlantInfoConfig>();
    AddResource(GameLogic::DB_Map_Plant(RequirePlayer().user_guid(), Random::GetRandom(herbs)->Id), position);
}

// For steps that cannot go on without an owner; `RefreshMapRes` asks `player()` itself and returns
// quietly instead.
PlayerComponent& Map::RequirePlayer() const {
    if (!player()) throw std::logic_error("地图上没有玩家");
    return *player();
}

}  // namespace ZelvoEngine::Example::Map
