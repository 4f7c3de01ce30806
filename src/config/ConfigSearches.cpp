// ConfigManager's searches for recipes, monsters and places.

#include <fmt/format.h>

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/random/Random.h"
#include "engine/Log.h"

using ZelvoEngine::Random;

std::vector<const AlchemyFormulaConfig*> ConfigManager::GetAlchemyFormulaConfigs(int lv) {
    std::vector<const AlchemyFormulaConfig*> recipes;
    for (const auto* recipe : ParsedRows<AlchemyFormulaConfig>()) {
        // The level must be equal, so recipes of lower levels are left out. Without a match the
        // list is empty.
        if (recipe->LvLimit == lv) recipes.push_back(recipe);
    }
    return recipes;
}

const std::vector<BaseConfig::ProbabilityRangeReward>* ConfigManager::GetMonsterReward(
    const MonsterInfoConfig& monster, int lv, GameQualityType quality) {
    // Drops are filed by realm, so level 25 searches for realm 3.
    const int state = Level2State(lv);
    for (const auto* drops : GetConfigs<MonsterCommonReward>()) {
        if (drops->Type != monster.Type || drops->State != state || drops->Quality != quality) continue;
        // The first match settles the search. If it holds no rewards the result is null too, but
        // without the error below. Otherwise the pointer leads into the row itself and stays valid
        // as long as the row does.
        return drops->GetRewardDatas().empty() ? nullptr : &drops->GetRewardDatas();
    }
    Engine::Log::Error(fmt::format("找不到怪物奖励:{} Lv.{} 品质:{}", monster.Name, lv, EnumName(quality)));
    return nullptr;
}

const MonsterInfoConfig* ConfigManager::GetRandomMonsterByTypeAndState(int type, int state) {
    std::vector<const MonsterInfoConfig*> candidates;
    for (const auto* monster : ParsedRows<MonsterInfoConfig>()) {
        // A row whose load step failed or never ran lists no realm, and so is passed over.
        const bool occurs = std::ranges::count(monster->GetStates(), state) > 0;
        if (occurs && ToInt(monster->Type) == type) candidates.push_back(monster);
    }
    // Candidates come from the parsed rows, so a monster whose id the file repeats can be in the
    // list more than once and is then likelier to be drawn.
    if (!candidates.empty()) return Random::GetRandom(candidates);

    Engine::Log::Error(fmt::format("{}类型的怪物不存在{}境界的配置", type, state));
    return nullptr;
}

ConfigManager::MonsterPick ConfigManager::GetRandomMonsterBySeed(ZelvoEngine::SeededRandom& random) {
    // Initialisers run in the order written: the monster is drawn first and the quality second.
    // Swapping them would change what a given seed yields.
    return {.monster = Random::GetRandom(GetConfigs<MonsterInfoConfig>(), random),
            .quality = Random::GetRandomEnum<GameQualityType>(random)};
}

const MapNodeInfoConfig* ConfigManager::GetMapNodeInfoConfig(std::string_view nodeName) {
    return FirstParsed<MapNodeInfoConfig>([&](const auto& row) { return row.NodeName == nodeName; });
}

TowerUnitInfo ConfigManager::GetTowerUnitInfo(int randomSeed, std::uint32_t towerLv) {
    // A new generator for each call, so its draws do not depend on earlier calls.
    ZelvoEngine::SeededRandom random(randomSeed);
    return TowerUnitInfo(towerLv, random);
}
