#pragma once

#include <memory>

#include "battle/BattleSkill.h"
#include "config/tables/MonsterTables.h"
#include "world/ai/StateMachine.h"
#include "world/map/components/MapUnitComponent.h"

namespace ZelvoEngine::Example::Map {

/// A monster that waits on a node.
class MonsterComponent final : public BattleComponent {
public:
    /// Draws the quality and then the level of a monster of the realm `state`.
    void Init(const MonsterInfoConfig& config, int state);

    const MonsterInfoConfig& monsterInfoConfig() const;
    GameBattleAttr GetGameBattle() const override;

    GameQualityType quality{};
    int level = 0;
    /// Lent to every battle of this monster, so that cool-downs carry over from one to the next.
    RoundBattle::BattleSkills Skills;

private:
    const MonsterInfoConfig* config_ = nullptr;
};

/// Lets a unit act on its own: its machine takes one step every frame.
class MonsterAIComponent final
    : public ArgComponent<std::shared_ptr<ZelvoEngine::AI::StateMachine<GameEntity>>> {
public:
    std::string ToString() const override { return arg ? arg->ToString() : ArgComponent::ToString(); }
};

}  // namespace ZelvoEngine::Example::Map
