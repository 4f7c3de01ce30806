#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// The idle battle. Each win makes the next monsters stronger and their drops likelier, until a loss.
class BattleHandle final : public BaseHandle {
public:
    /// One monster of an idle battle.
    struct Monster {
        /// Draws a quality of the level's realm, and one skill for each step of that quality.
        Monster(const MonsterInfoConfig& config, int level);

        std::uint32_t lv;
        std::uint32_t config_id;
        GameQualityType qualityType;
        std::vector<std::pair<int, int>> skills;  ///< id and level
    };

    static RoundBattle::BattleUnitPtr CreateByBattleHandle(const Monster& monster, std::uint32_t grade);

    /// Draws `count` monsters of an area, and appends them to `monsters`.
    static RoundBattle::BattleFormation CreateMonsterBattleFormation(ConfigId areaId, int roleLevel,
                                                                     int count, std::uint32_t grade,
                                                                     std::vector<Monster>& monsters);

private:
    void BindEvent() override;

    GameProtocol::CS_BATTLE_MONSTER_RSP BATTLE_MONSTER(const GameProtocol::CS_BATTLE_MONSTER_REQ& req);
    GameProtocol::CS_TEST_BATTLE_RSP TEST_BATTLE(const GameProtocol::CS_TEST_BATTLE_REQ& req);

    void MoveGrade(bool isWin);
};

}  // namespace GameLogic
