#pragma once

#include "config/MapConfig.h"
#include "world/ecs/ECSManager.h"
#include "world/map/Components.h"

/// Makes the nodes and units of a map. A new unit stands nowhere until the map places it.
namespace ZelvoEngine::Example::Map::Resource {

EntityPtr CreateGridEntity(ECSManager& manager, Vector2Int position,
                           const MapConfig::MapNodeConfig& nodeConfig);
EntityPtr CreatePlayerEntity(ECSManager& manager, const Player& role);
/// Throws, and creates nothing, if the tables lack a row that the monster needs.
EntityPtr CreateMonsterEntity(ECSManager& manager, const MonsterInfoConfig& config, int state);

EntityPtr Create(ECSManager& manager, const GameLogic::DB_Map_Plant& data);
EntityPtr Create(ECSManager& manager, const GameLogic::DB_Map_Ore& data);
EntityPtr Create(ECSManager& manager, const GameLogic::DB_Map_Npc& data);
/// A herb without a record.
EntityPtr CreatePlantEntity(ECSManager& manager);

}  // namespace ZelvoEngine::Example::Map::Resource
