/*
 * Turns the text cells of skill effects into typed values and gives each effect its final damage
 * factor. InitDamageFactor parses EffectArg, picks the SkillEffectValueConfig row that fits the
 * level's target and number of effects, and scales that row's values by the summed bonuses. The
 * OnLoad of those rows must have run before, because the lookup compares their parsed lists and
 * not the raw columns.
 */
#include "config/tables/SkillEffectTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "config/ConfigManager.h"
#include "config/tables/CellParsing.h"
#include "core/services/Debug.h"

namespace {

std::string_view ElementText(ElementType element) {
    switch (element) {
        case ElementType::None: return "";
        case ElementType::Metal: return "金系";
        case ElementType::Wood: return "木系";
        case ElementType::Water: return "水系";
        case ElementType::Fire: return "火系";
        case ElementType::Earth: return "土系";
    }
    throw std::runtime_error("TODO");
}

std::string_view DamageText(SkillConfig::DamageType type) {
    switch (type) {
        case SkillConfig::DamageType::Target: return "动态伤害";
        case SkillConfig::DamageType::PhysicalDamage: return "外功伤害";
        case SkillConfig::DamageType::MagicalDamage: return "法术伤害";
    }
    throw std::runtime_error("TODO");
}

// The first row that lists the level's target and has the same EffectCount wins. The count comes
// from the parsed effects, so effects_ must be filled before the call. The result refers to the
// row's own list and is no copy.
const std::vector<int>& BaseValuesOf(const SkillEffectConfig& level) {
    const auto count = std::ssize(level.GetSkillEffects());
    for (const auto* row : ConfigManager::GetConfigs<SkillEffectValueConfig>()) {
        if (row->Contains(level.Target) && row->EffectCount == count) return row->GetEffectValues();
    }
    throw std::out_of_range(fmt::format("找不到该技能效果的基础系数:Target:{} EffectCount:{} Id:{}",
                                        ToInt(level.Target), count, level.Id));
}

}  // namespace

SkillEffectConfig::SkillEffect::SkillEffect(std::string_view entry) {
    const auto numbers = StringExtend::GetIntArray(entry, ',');
    // Numbers after the third are ignored.
    if (numbers.size() < 3)
        throw std::invalid_argument(fmt::format("SkillEffect needs 3 numbers: \"{}\"", entry));
    Type = SkillConfig::SkillEffectType{numbers[0]};
    DamageType = SkillConfig::DamageType{numbers[1]};
    ElementType = ::ElementType{numbers[2]};
}

std::string SkillEffectConfig::SkillEffect::ToString() const {
    if (Type != SkillConfig::SkillEffectType::DamageAll) throw std::runtime_error("TODO");
    return fmt::format("{}{}:{}", ElementText(ElementType), DamageText(DamageType),
                       StringExtend::ToPercentage(DamageFactor));
}

// The bonuses are added to each other, not multiplied. If RateScale is 10000, bonuses of 500, 1000
// and 500 give a rate of 12000, and a base value of 15000 becomes 15000 * 12000 / 10000 = 18000.
void SkillEffectConfig::InitDamageFactor(int lv, int quality) {
    effects_ = CellParsing::StrictEntries<SkillEffect>(EffectArg);

    const std::int64_t levelBonus = ConfigManager::Require<SkillLevelConfig>(lv).Value;
    const std::int64_t qualityBonus = ConfigManager::Require<SkillQualityConfig>(quality).Value;
    const auto rate = static_cast<int>(RateScale + levelBonus + qualityBonus + Value);

    const auto& baseValues = BaseValuesOf(*this);
    for (std::size_t i = 0; i < effects_.size(); ++i) {
        // The row was matched by its EffectCount column, but its values come from another cell, so
        // the list can still be shorter than the effects. Surplus values are ignored.
        if (i >= baseValues.size())
            throw std::out_of_range(fmt::format("SkillEffectConfig {} has too few base values", Id));
        // Multiplying first in 64 bits keeps the product of two ints from overflowing, and the
        // fraction is cut off just once, at the end.
        effects_[i].SetValue(static_cast<int>(std::int64_t{baseValues[i]} * rate / RateScale));
    }
}

void SkillEffectValueConfig::OnLoad() {
    values_ = StringExtend::GetIntArray(EffectValue, ',');
    targets_ = CellParsing::Enumerators<SkillConfig::SkillTargetSelect>(Target, ',');

    // A wrong number of values is logged here but does not stop the row from loading.
    EditorAction([this] {
        if (std::ssize(values_) != EffectCount) {
            ZelvoEngine::Debug::LogError(fmt::format("SkillEffectValueConfig:效果数量不一致:{}", Id));
        }
        if (targets_.empty())
            ZelvoEngine::Debug::LogError(fmt::format("skillTargetSelects:数量不能小于0:{}", Id));
    });
}

bool SkillEffectValueConfig::Contains(SkillConfig::SkillTargetSelect target) const {
    return std::ranges::find(targets_, target) != targets_.end();
}
