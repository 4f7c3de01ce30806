#pragma once

#include <optional>

#include "protocol/GameProtocol.pb.h"
#include "world/map/Components.h"

/// Map units as the messages that carry them to the client.
namespace GameLogic::Object2Proto {

/// Nothing if the entity is no map unit.
std::optional<GameProtocol::PB_MAP_UNIT> ToProto(const ZelvoEngine::GameEntity& entity);

GameProtocol::PB_MAP_UNIT_PLAYER ToProto(const ZelvoEngine::Example::Map::PlayerComponent& player);
GameProtocol::PB_MAP_UNIT_MONSTER ToProto(const ZelvoEngine::Example::Map::MonsterComponent& monster);
GameProtocol::PB_MAP_UNIT_PLANT ToProto(const ZelvoEngine::Example::Map::PlantComponent& plant);
GameProtocol::PB_MAP_UNIT_ORE ToProto(const ZelvoEngine::Example::Map::OreComponent& ore);
GameProtocol::PB_MAP_UNIT_NPC ToProto(const ZelvoEngine::Example::Map::NpcComponent& npc);
GameProtocol::PB_VECTOR2_INT ToProto(const ZelvoEngine::Vector2Int& index);

}  // namespace GameLogic::Object2Proto
