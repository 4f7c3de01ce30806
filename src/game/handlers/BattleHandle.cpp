/*
 * Runs one idle battle for each BATTLE_MONSTER request: it draws monsters from the role's current
 * area, lets the session's formation fight them, and pays rewards only on a win. The role's
 * battle_map_grade links the steps, since it scales the monsters' attributes, adds to the drop
 * bonus and moves once the battle is over. The list of drawn monsters is kept beside the formation
 * because the rewards are rolled from their level, quality and config, not from the battle units.
 */
#include "game/handlers/BattleHandle.h"

#include <algorithm>

#include "core/random/Random.h"
#include "game/common/BattleCommon.h"
#include "protocol/codes/ShortNames.h"

namespace GameLogic {

using RoundBattle::BattleFormation;
using RoundBattle::BattleUnit;
using RoundBattle::BattleUnitPtr;
using ZelvoEngine::Random;

namespace {

constexpr std::uint32_t GradeStep = 5;
constexpr std::uint32_t MaxGrade = 200;
/// The share of its attributes that a monster has at grade 0.
constexpr float BaseStrength = 0.3f;
constexpr int MaxLevelGap = 3;
constexpr std::uint32_t MoneyPerLevel = 2;

/// A grade counts in hundredths, for strength and for drop chances alike.
float AsFraction(std::uint32_t grade) {
    // Grade 5 gives 0.05 and grade 200 gives 2.0; the float divisor keeps the fraction that an
    // integer division would drop.
    return static_cast<float>(grade) / 100.f;
}

BattleHandle::Monster DrawMonster(const BattleMapConfig& area, int roleLevel) {
    const int type = Random::GetRandom(area.GetMonsterTypes());
    const auto* config =
        ConfigManager::GetRandomMonsterByTypeAndState(type, ConfigManager::Level2State(roleLevel));
    // An area and realm with no matching monster end the request here, before any battle is fought
    // or paid.
    if (!config) throw std::runtime_error("该区域没有可以战斗的妖兽:" + area.NodeName);

    // With role level 10 and a roll of -2 the level is 8. The area then caps it at MonsterMaxLv
    // and lifts it to LvLimit; the lift comes last, so LvLimit wins if the two disagree.
    const int level = std::max(Numeric::WrapAdd(roleLevel, Random::Next(-MaxLevelGap, 0)), 1);
    return {*config, std::max(std::min(level, area.MonsterMaxLv), area.LvLimit)};
}

RewardCollection RollRewards(const std::vector<BattleHandle::Monster>& monsters, float dropBonus) {
    RewardCollection rewards;
    for (const auto& monster : monsters) {
        const auto& config = ConfigManager::Require<MonsterInfoConfig>(monster.config_id);
        rewards.CreateMonsterReward(config, static_cast<int>(monster.lv), monster.qualityType, dropBonus);
        // A level 12 monster adds 24, whatever its quality.
        rewards.AddMoney(MoneyPerLevel * monster.lv);
    }
    return rewards;
}

}  // namespace

BattleHandle::Monster::Monster(const MonsterInfoConfig& config, int level) : lv(level), config_id(config.Id) {
    const auto& realm = ConfigManager::Require<MonsterStateInfoConfig>(ConfigManager::Level2State(level));
    qualityType = Random::GetRandom(realm.GetGameQualityTypes());

    const auto allSkills = ConfigManager::GetConfigs<SkillConfig>();
    // Each draw is made from the full list, so one monster can hold the same skill twice.
    for (int i = 0; i < ToInt(qualityType); ++i) {
        const auto* skill = Random::GetRandom(allSkills);
        skills.emplace_back(skill->Id, skill->GetRandomLv());
    }
}

BattleUnitPtr BattleHandle::CreateByBattleHandle(const Monster& monster, std::uint32_t grade) {
    const auto& config = ConfigManager::Require<MonsterInfoConfig>(monster.config_id);
    const auto full =
        GameBattleAttr::GetGameBattleAttr(static_cast<int>(monster.lv), config, monster.qualityType);
    // The factor is 0.3 at grade 0, 1.0 at grade 70 and 2.3 at grade 200.
    auto unit = BattleUnit::CreateMonster(config.Id, monster.lv, full * (AsFraction(grade) + BaseStrength),
                                          RoundBattle::CreateBattleSkills(monster.skills));
    unit->quality = ToInt(monster.qualityType);
    return unit;
}

BattleFormation BattleHandle::CreateMonsterBattleFormation(ConfigId areaId, int roleLevel, int count,
                                                           std::uint32_t grade,
                                                           std::vector<Monster>& monsters) {
    const auto& area = ConfigManager::Require<BattleMapConfig>(areaId);
    std::vector<BattleUnitPtr> units;
    for (int i = 0; i < count; ++i) {
        monsters.push_back(DrawMonster(area, roleLevel));
        units.push_back(CreateByBattleHandle(monsters.back(), grade));
    }

    BattleFormation formation;
    formation.InsertByRandom(units);
    return formation;
}

void BattleHandle::BindEvent() {
    Bind(&BattleHandle::TEST_BATTLE);
    Bind(&BattleHandle::BATTLE_MONSTER);
}

CS_BATTLE_MONSTER_RSP BattleHandle::BATTLE_MONSTER(const CS_BATTLE_MONSTER_REQ&) {
    const auto attackers = session().GetBattleFormation();
    const auto encounter = BattleCommon::DrawEncounter(session().GetBattleType(), attackers.ActiveCount());
    const auto roleLevel = static_cast<int>(gameData().GetRoleLevel());
    // This is a copy, so the monsters' strength and the drop bonus both use the grade from before
    // MoveGrade changes it.
    const auto grade = role().battle_map_grade;

    std::vector<Monster> monsters;
    const auto defenders = CreateMonsterBattleFormation(role().battle_map_id, roleLevel,
                                                        encounter.monsterCount, grade, monsters);

    CS_BATTLE_MONSTER_RSP rsp;
    // The reference points into rsp, so the rewards that PayBattleRewards lists in the record are
    // part of the response.
    auto& record = *rsp.mutable_record() = BattleCommon::Fight(attackers, defenders);
    const bool isWin = record.result().atk_is_win();
    if (isWin) PayBattleRewards(RollRewards(monsters, encounter.dropBonus + AsFraction(grade)), record);
    session().OnBattleOver(isWin);
    MoveGrade(isWin);
    return rsp;
}

CS_TEST_BATTLE_RSP BattleHandle::TEST_BATTLE(const CS_TEST_BATTLE_REQ&) {
    Debug::Log("TODO");
    return {};
}

void BattleHandle::MoveGrade(bool isWin) {
    auto& grade = role().battle_map_grade;
    // A win takes 195 to 200, while a loss, or a win from above 195, sets 0. The test comes before
    // the addition, so a win never lifts the grade past 200.
    grade = isWin && grade <= MaxGrade - GradeStep ? grade + GradeStep : 0;
    gameData().UpdateData(role());
}

}  // namespace GameLogic
