#pragma once

#include <cstdint>

#include "battle/BattleFormation.h"
#include "battle/BattleResult.h"
#include "protocol/GameProtocol.pb.h"

namespace RoundBattle {

/// One fight between two formations, computed to its end at once. The pages only replay its record.
class Battle {
public:
    static constexpr std::uint32_t aktTeamId = 1;
    static constexpr std::uint32_t defTeamId = 2;
    /// Attackers who have not won by then have lost.
    static constexpr int MaxRounds = 20;

    /// Where the record finds a unit.
    struct Place {
        std::uint32_t index;
        std::uint32_t teamId;
    };

    /// Notes both sides in the record as they stand now.
    Battle(BattleFormation attackers, BattleFormation defenders);

    /// Throws if a side has nobody alive.
    void Execute();

    /// Its `result` is the caller's to fill.
    GameProtocol::PB_BATTLE_RECORD& GetRecord() { return record; }

    BattleFormation::Targets GetTargets(const SkillEffectConfig& skill, BattleUnit& self) const;
    Place GetSelfIndexAndTeamId(const BattleUnit& unit) const;

    BattleFormation atkTeam;
    BattleFormation defTeam;
    bool atkIsWin = false;
    GameProtocol::PB_BATTLE_RECORD record;

private:
    /// Returns whether the battle is over.
    bool Round(GameProtocol::PB_BATTLE_ROUND_INFO& roundInfo);
    BattleFormation::Targets GetBattleUnitsBySpeed() const;
    IBattleResult DoAction(const IBattleActionArg& arg) const;
    bool CheckBattleOver();

    const BattleFormation& GetSelfTeam(const BattleUnit& unit) const;
    const BattleFormation& GetTargetTeam(const BattleUnit& unit) const;
    int GetSelfIndex(const BattleUnit& unit) const;
};

}  // namespace RoundBattle
