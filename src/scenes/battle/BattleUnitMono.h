#pragma once

#include "engine/scene/Component.h"

/// Marks a scene object as a unit of a battle.
class BattleUnitMono : public Engine::Component {};
