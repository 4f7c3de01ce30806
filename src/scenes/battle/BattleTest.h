#pragma once

#include "engine/scene/GameObject.h"

/// Replays a stored record in the hub's battle view, from the start, whenever A is pressed.
class BattleTest : public Engine::Component {
    void Start() override;
    void Update() override;

    Engine::Node lastBattleUI_;
};
