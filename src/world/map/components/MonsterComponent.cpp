/*
 * Sets a monster up from its table row and a state: first the skills, then a random quality, then
 * a level that depends on both. `Init` has to succeed before the row or the battle values are
 * asked for.
 */
#include "world/map/components/MonsterComponent.h"

#include <algorithm>
#include <stdexcept>

#include "config/ConfigManager.h"
#include "core/maths/Numeric.h"
#include "core/random/Random.h"

namespace ZelvoEngine::Example::Map {

void MonsterComponent::Init(const MonsterInfoConfig& config, int state) {
    config_ = &config;
    // Clearing first keeps a repeated `Init` from piling up skills.
    Skills.clear();
    for (const auto* skill : config.GetSkillConfigs()) {
        if (!skill) throw std::runtime_error("妖兽的技能没有配置:" + config.Name);
        Skills.push_back(std::make_shared<RoundBattle::BattleSkill>(*skill, 1));
    }

    const auto pick = ConfigManager::Require<MonsterStateInfoConfig>(state).GetRandomQuality();
    const auto [minLv, maxLv] = ConfigManager::State2Level(state);
    quality = pick.quality;
    // The quality raises the lower bound, but never past the state's top level. With levels 10 to
    // 19, a quality minimum of 5 draws from 15, and one of 12 gives 22, which is cut to 19.
    level = Random::Next(std::min(Numeric::WrapAdd(minLv, pick.minLv), maxLv), maxLv);
}

const MonsterInfoConfig& MonsterComponent::monsterInfoConfig() const {
    if (!config_) throw std::logic_error("妖兽尚未初始化");
    return *config_;
}

GameBattleAttr MonsterComponent::GetGameBattle() const {
    return GameBattleAttr::GetGameBattleAttr(level, monsterInfoConfig(), quality);
}

}  // namespace ZelvoEngine::Example::Map
