/*
 * Pulls in the map's component classes and joins them into one ordered type list. A class's place
 * in that list is its slot, so inserting or reordering entries renumbers the slots after them.
 */
#pragma once

#include "world/ecs/GameEntity.h"
#include "world/map/components/MonsterComponent.h"
#include "world/map/components/MotionComponents.h"
#include "world/map/components/NodeComponents.h"
#include "world/map/components/PlayerComponent.h"
#include "world/map/components/ResourceComponents.h"

namespace ZelvoEngine {
namespace Example::Map {

/// Every component class, in slot order.
using Components =
    ComponentList<CollectComponent, GridComponent, GridListenComponent, InputComponent, MonsterAIComponent,
                  MonsterComponent, MonsterRefreshComponent, PlantRefreshComponent, MoveComponent,
                  PlantComponent, OreComponent, NpcComponent, PlayerComponent, PositionComponent>;

}  // namespace Example::Map

// A struct rather than an alias, so that it can be forward-declared by name without the component
// headers.
struct ComponentTable : Example::Map::Components {};

}  // namespace ZelvoEngine
