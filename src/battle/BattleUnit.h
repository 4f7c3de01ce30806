#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/BattleActionArg.h"
#include "battle/BattleSkill.h"
#include "config/attributes/GameBattleAttr.h"

namespace GameLogic {
struct DB_Pet;
struct DB_Share;
}  // namespace GameLogic

namespace RoundBattle {

class BattleUnit;
using BattleUnitPtr = std::shared_ptr<BattleUnit>;

/// A fighter. It lives for one battle, in which its hit points only fall.
class BattleUnit {
public:
    /// The skill that a unit falls back on when none of its own is ready.
    static constexpr int BasicAttackId = 10000;

    /// Has no hit points yet; the creators below fill them up.
    BattleUnit(BattleUnitType unitType, std::uint32_t level, GameBattleAttr attributes, BattleSkills skills);

    static BattleUnitPtr CreatePlayer(std::string name, std::uint32_t level, GameBattleAttr attributes,
                                      BattleSkills skills);
    static BattleUnitPtr CreateMonster(int configId, std::uint32_t level, GameBattleAttr attributes,
                                       BattleSkills skills);
    static BattleUnitPtr CreateByMonster(const MonsterInfoConfig& config, int level, BattleSkills skills,
                                         GameQualityType qualityType);
    static BattleUnitPtr CreateByTower(const TowerUnitInfo::Monster& monster);
    static BattleUnitPtr Create(const GameLogic::DB_Share& share);
    static BattleUnitPtr Create(const GameLogic::DB_Pet& pet);

#define X(name, number)                                       \
    int name() const {                                        \
        return attr[BattleAttrType::name].GetModifiedValue(); \
    }
    BATTLE_ATTR_TYPES(X)
#undef X
    int GetElementDamage(ElementType element) const;
    int GetElementDefense(ElementType element) const;

    std::uint32_t maxHp() const;
    bool IsAlive() const {
        return curHp != 0;
    }
    /// Returns how many hit points it really took.
    std::uint32_t DelHp(std::uint32_t value);

    void OnBeforeRound();
    /// Draws this round's speed: 70% to 100% of the attribute.
    void CreateRandomSpeed();
    /// Chooses this turn's skill and starts its cool-down.
    IBattleActionArg GetAction();

    std::string ToString() const;

    SkillReleaseType skillReleaseType = SkillReleaseType::Polling;
    BattleUnitType type;
    std::string roleName;  ///< of a player
    int monsterId = 0;     ///< of a monster or pet
    GameBattleAttr attr;
    std::uint32_t curHp = 0;
    std::uint32_t lv;
    std::uint32_t quality = 0;  ///< only shown
    BattleSkills battleSkills;
    int speed = 0;

private:
    BattleSkill* ChooseSkill();

    std::size_t curSkillIndex_ = 0;
};

}  // namespace RoundBattle
