#pragma once

#include "client/mirrors/Mirror.h"
#include "config/GameEnums.h"

/// The player's battle plans. A plan that does not exist reads as an empty one.
class EquipPlanManager : public Mirror<EquipPlanManager, GameProtocol::PB_BATTLE_PLAN> {
public:
    explicit EquipPlanManager(ReceiveHandle& receive);

    using Guids = std::vector<std::int64_t>;
    using BattleUnits = std::vector<GameProtocol::PB_BATTLE_PLAN_BATTLE_UNIT>;

    /// The one plan that the pages use.
    static constexpr std::uint32_t PlanIndex = 0;

    static Guids GetSkillPlan(std::int64_t index);
    static Guids GetEquipPlan(std::int64_t index);
    static Guids GetGfPlan(std::int64_t index);
    static BattleUnits GetBattleUnits(std::int64_t index);
    static int GetBattleType(std::int64_t index);

    /// Whether that pet or imprint stands among the units.
    static bool IsPlaced(const BattleUnits& units, FormationUnitType type, std::int64_t guid);

private:
    static const GameProtocol::PB_BATTLE_PLAN& Plan(std::int64_t index);
};
