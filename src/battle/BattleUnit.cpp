#include "battle/BattleUnit.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "core/maths/Numeric.h"
#include "core/random/Random.h"

namespace RoundBattle {

namespace {

constexpr int SlowestRate = 7000;

}  // namespace

BattleUnit::BattleUnit(BattleUnitType unitType, std::uint32_t level, GameBattleAttr attributes,
                       BattleSkills skills)
    : type(unitType), attr(std::move(attributes)), lv(level), battleSkills(std::move(skills)) {}

int BattleUnit::GetElementDamage(ElementType element) const {
    switch (element) {
        case ElementType::None: return 0;
        case ElementType::Metal: return MetalDamage();
        case ElementType::Wood: return WoodDamage();
        case ElementType::Water: return WaterDamage();
        case ElementType::Fire: return FireDamage();
        case ElementType::Earth: return EarthDamage();
    }
    throw std::runtime_error(fmt::format("找不到该类型的伤害:{}", ToInt(element)));
}

int BattleUnit::GetElementDefense(ElementType element) const {
    switch (element) {
        case ElementType::None: return 0;
        case ElementType::Metal: return MetalDefense();
        case ElementType::Wood: return WoodDefense();
        case ElementType::Water: return WaterDefense();
        case ElementType::Fire: return FireDefense();
        case ElementType::Earth: return EarthDefense();
    }
    throw std::runtime_error(fmt::format("找不到该类型的防御:{}", ToInt(element)));
}

std::uint32_t BattleUnit::maxHp() const {
    return Numeric::Saturate<std::uint32_t>(static_cast<float>(Health()));
}

std::uint32_t BattleUnit::DelHp(std::uint32_t value) {
    const auto taken = std::min(curHp, value);
    curHp -= taken;
    return taken;
}

void BattleUnit::OnBeforeRound() {
    for (const auto& skill : battleSkills) skill->UpdateCD();
}

void BattleUnit::CreateRandomSpeed() {
    speed = Numeric::WrapMultiply(ZelvoEngine::Random::Next(SlowestRate, RateScale), Speed()) / RateScale;
}

IBattleActionArg BattleUnit::GetAction() {
    auto* skill = ChooseSkill();
    if (!skill)
        return SkillActionArg{this, BattleSkill(ConfigManager::Require<SkillConfig>(BasicAttackId), 1)};

    skill->OnRelease();
    return SkillActionArg{this, *skill};
}

BattleSkill* BattleUnit::ChooseSkill() {
    // Polling goes on behind the skill that was tried last; priority always starts with the first.
    if (skillReleaseType == SkillReleaseType::Priority) curSkillIndex_ = 0;

    for (std::size_t tries = 0; tries < battleSkills.size(); ++tries) {
        if (curSkillIndex_ >= battleSkills.size()) curSkillIndex_ = 0;
        auto& skill = *battleSkills[curSkillIndex_++];
        if (skill.IsReady()) return &skill;
    }
    return nullptr;
}

std::string BattleUnit::ToString() const {
    return fmt::format("{} Lv.{}", type == BattleUnitType::Player ? roleName : std::to_string(monsterId), lv);
}

}  // namespace RoundBattle
