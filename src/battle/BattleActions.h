#pragma once

#include <vector>

#include "battle/BattleActionArg.h"
#include "battle/BattleFormation.h"
#include "battle/BattleResult.h"

namespace RoundBattle {

class Battle;

/// Something that a unit can do with its turn.
template <class Arg, class Result>
class BaseBattleAction {
public:
    virtual ~BaseBattleAction() = default;
    virtual Result Execute(const Arg& arg, const Battle& battle) const = 0;
};

/// An action that lets the turn pass.
template <class Arg, class Result>
class IdleAction final : public BaseBattleAction<Arg, Result> {
public:
    Result Execute(const Arg&, const Battle&) const override { return {}; }
};

// No unit chooses these: the basic attack is a skill too.
using NormalAtkAction = IdleAction<NormalAtkArg, NormalAtkResult>;
using SelfDefendAction = IdleAction<SelfDefendArg, SelfDefendResult>;

/// Chooses the targets once, and then strikes all of them with each effect of the skill, even the fallen.
class SkillAction final : public BaseBattleAction<SkillActionArg, SkillActionResult> {
public:
    SkillActionResult Execute(const SkillActionArg& arg, const Battle& battle) const override;

private:
    using Effect = SkillEffectConfig::SkillEffect;

    static std::vector<SkillDamageResult> DamageAll(const BattleFormation::Targets& targets,
                                                    const Effect& effect, const BattleUnit& master,
                                                    const Battle& battle);
    static SkillDamageResult DamageOne(const BattleUnit& atker, BattleUnit& defer, const Effect& effect,
                                       const Battle& battle);
};

}  // namespace RoundBattle
