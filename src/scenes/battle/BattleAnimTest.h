#pragma once

#include "ui/widgets/Widget.h"

/// Tries the animations of a unit card, its own object, on a target: 1 plays three attack runs, 2 a
/// multi-hit and 3 a sweep. Its view names the "target", a sibling, and has the flags "isHit" and "isCrit".
class BattleAnimTest : public Widget {
    void Update() override;

    Routine NormalAtk3();
    Routine NormalAtk();
    Routine MultiNormalAtk(int hits);
    Routine HorizontalAtk();

    /// Tells where the attacker stands.
    Engine::Vector2 Begin() const;
    Routine Finish(Engine::Vector2 home, float seconds);
    Node target() const;
    Engine::Vector2 StrikingPoint() const;
    void Strike() const;
};
