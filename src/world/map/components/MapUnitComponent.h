#pragma once

#include "config/attributes/GameBattleAttr.h"
#include "world/ecs/Component.h"

namespace ZelvoEngine::Example::Map {

/// Marks an entity as something that stands on a node and is shown to the player.
class MapUnitComponent : public Component {};

/// A unit that can fight.
class BattleComponent : public MapUnitComponent {
public:
    virtual GameBattleAttr GetGameBattle() const = 0;
};

/// A unit that stands for a stored record.
class MapResComponent : public MapUnitComponent {
public:
    /// Called when the map removes the unit for good.
    virtual void OnDestroy() = 0;
};

/// A unit of no particular kind.
class CollectComponent final : public MapUnitComponent {};

}  // namespace ZelvoEngine::Example::Map
