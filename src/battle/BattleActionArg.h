#pragma once

#include <variant>

#include "battle/BattleSkill.h"

namespace RoundBattle {

class BattleUnit;

struct NormalAtkArg {
    BattleUnit* self;
};

struct SelfDefendArg {
    BattleUnit* self;
};

struct SkillActionArg {
    BattleUnit* self;
    BattleSkill battleSkill;
};

/// What a unit has decided to do with its turn.
using IBattleActionArg = std::variant<NormalAtkArg, SelfDefendArg, SkillActionArg>;

}  // namespace RoundBattle
