#pragma once

#include "engine/scene/GameObject.h"

/// Replays a stored record in the hub's battle view, from the start, whenever A is pressed.
class BattleTest : public Engine::Component {
public:
    /// The stored record settles the formations and every attack, so these have nothing to do.
    void SetFormation() {}
    void SetAtk() {}

private:
    void Start() override;
    void Update() override;

    Engine::Node lastBattleUI_;
};
