#pragma once

#include <cstdint>
#include <optional>

#include "config/attributes/GameBattleAttr.h"
#include "config/tables/RealmTables.h"
#include "core/events/Registrations.h"
#include "engine/Service.h"
#include "protocol/receive/ReceiveHandle.h"

/// The player's own record, and the numbers that follow from it.
class RoleManager : public Engine::Service<RoleManager> {
public:
    explicit RoleManager(ReceiveHandle& receive);

    static bool HasRole() { return Current().role_.has_value(); }
    /// Throws before the first sign-in. The reference stays good, and shows every later push.
    static const GameProtocol::PB_ROLE& role();

    /// What the level, the worn equipment and the equipped methods give, and the sum of the three.
    static GameBattleAttr GetConfigAttr();
    static GameBattleAttr GetEquipAttr();
    static GameBattleAttr GetGongFaAttr();
    static GameBattleAttr GetMergeBattleAttr();

    /// The idle seconds that are banked, and those since the last collection up to the grade's limit.
    static std::uint32_t GetTotalCultivationTime(std::uint64_t curTime, const GradeInfoConfig& config);
    /// The rounds of cultivation that could be collected now.
    static std::uint32_t GetMaxCultivationCount();

private:
    std::optional<GameProtocol::PB_ROLE> role_;
    Registrations registrations_;
};
