/*
 * Generates the monsters of one tower entry from a seeded generator. The constructor shuffles the
 * places, draws a count and builds one monster for each chosen place, all from the same generator,
 * so equal levels, seeds and tables give equal units.
 */
#include "config/TowerUnitInfo.h"

#include <stdexcept>

#include "config/ConfigManager.h"
#include "core/random/MathTools.h"
#include "core/random/Random.h"
#include "core/services/Debug.h"

using ZelvoEngine::Random;

namespace {

constexpr int FewestMonsters = 3;
constexpr int SkillsPerMonster = 3;

}  // namespace

TowerUnitInfo::Monster::Monster(std::uint32_t level, ZelvoEngine::SeededRandom& random) : lv(level) {
    config_id = static_cast<std::uint32_t>(
        Random::GetRandom(ConfigManager::GetConfigs<MonsterInfoConfig>(), random)->Id);

    const int state = ConfigManager::Level2State(static_cast<int>(level));
    // The level decides the state, and the state's row limits which qualities can be drawn.
    const auto qualities = ConfigManager::Require<MonsterStateInfoConfig>(state).GetGameQualityTypes();
    qualityType = Random::GetRandom(qualities, random);

    const auto allSkills = ConfigManager::GetConfigs<SkillConfig>();
    for (int i = 0; i < SkillsPerMonster; ++i) {
        // Draws are independent, so a monster can hold the same skill more than once.
        const auto* skill = Random::GetRandom(allSkills, random);
        skills.emplace_back(skill->Id, skill->GetRandomLv(random));
    }
}

TowerUnitInfo::TowerUnitInfo(std::uint32_t towerLv, ZelvoEngine::SeededRandom& random) {
    if (towerLv == 0) {
        ZelvoEngine::Debug::LogError("错误的通天塔等级:0");
        towerLv = 1;
    }
    const auto places = ZelvoEngine::MathTools::ShuffleArray(InsertNum, random);
    const int count = random.Next(FewestMonsters, static_cast<int>(places.size()) + 1);

    const auto level = static_cast<std::uint32_t>(ConfigManager::Require<TowerInfoConfig>(towerLv).MonsterLv);
    // Places index the array, so `InsertNum` must hold each of 0 to 9 once. Monsters are built in
    // shuffled order, not in ascending order of place.
    for (const int place : places | std::views::take(count)) monsters[place].emplace(level, random);
}

const TowerUnitInfo::Monster& TowerUnitInfo::GetFirst() const {
    for (const auto& monster : monsters) {
        if (monster) return *monster;
    }
    throw std::runtime_error("塔单位生成错误");
}
