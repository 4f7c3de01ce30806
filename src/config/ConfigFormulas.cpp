// ConfigManager's formulas for levels, realms and attributes. They work on 32 bits and wrap.

#include <fmt/format.h>

#include "config/ConfigManager.h"
#include "core/maths/Numeric.h"
#include "engine/Log.h"

using Numeric::WrapAdd;
using Numeric::WrapMultiply;

namespace {

// Multiplies before it divides, so the fraction is cut only at the end, towards zero: 150 at a
// rate of 2500 is 375000 / 10000, which gives 37. The product wraps first, so at a rate of 10000 a
// value above 214748 no longer comes back unchanged.
int ApplyRate(int value, int rate) {
    return WrapMultiply(value, rate) / RateScale;
}

}  // namespace

int ConfigManager::Level2State(int level) {
    // Without this step a level of -15 would give -16 / 10 + 1, which is realm 0.
    if (level <= 0) {
        Engine::Log::Error(fmt::format("错误的等级:{}", level));
        level = 1;
    }
    return (level - 1) / LevelsPerState + 1;
}

// The inverse of Level2State: realm 3 ends at level 30 and starts at 30 - 9 = 21.
ConfigManager::LevelRange ConfigManager::State2Level(int state) {
    const int maxLv = WrapMultiply(state, LevelsPerState);
    return {.minLv = Numeric::WrapSubtract(maxLv, LevelsPerState - 1), .maxLv = maxLv};
}

// Reads the table where Level2State calculates, so a level without a row throws here instead of
// counting as level 1.
int ConfigManager::GetLevelState(int level) {
    return Require<GradeInfoConfig>(level).State;
}

int ConfigManager::GetGongFaValue(BattleAttrType type) {
    return Require<BattleAttrConfig>(type).GongFaValue;
}

int ConfigManager::GetEquipValue(BattleAttrType type) {
    return Require<BattleAttrConfig>(type).EquipValue;
}

int ConfigManager::GetCultivationValue(BattleAttrType type) {
    return Require<BattleAttrConfig>(type).CultivationValue;
}

int ConfigManager::GetBattleAttrNumber(int lv, BattleAttrType type) {
    return Require<BattleAttrNumberConfig>(lv).GetValue(type).GetModifiedValue();
}

int ConfigManager::GetBattleAttrNumberByState(int state, BattleAttrType type) {
    return GetBattleAttrNumber(State2Level(state).maxLv, type);
}

int ConfigManager::GetForgeValue(int state, int forgeLv) {
    const int base = Require<StateInfoConfig>(state).ForgeValue;
    // The addition comes on top of 100%: a base of 200 with 500 added is taken at 10500, which
    // gives 210.
    return ApplyRate(base, WrapAdd(Require<ForgingInfoConfig>(forgeLv).ForgeValueAdd, RateScale));
}

std::uint32_t ConfigManager::GetEquipAttrValue(std::uint32_t attrType, std::uint32_t quality,
                                               std::uint32_t state) {
    const auto type = static_cast<BattleAttrType>(attrType);
    const int number = GetBattleAttrNumberByState(static_cast<int>(state), type);
    // Each rate cuts its own fraction, so their order counts: 3 at 5000 and then at 20000 gives 1
    // and then 2, while the reverse would give 6 and then 3.
    const int weighted = ApplyRate(number, GetEquipValue(type));
    return static_cast<std::uint32_t>(
        ApplyRate(weighted, Require<AttrQualityValueConfig>(quality).EquipAttrValue));
}

int ConfigManager::GetStateAndQualityExtraAttrValue(int state, ConfigId quality) {
    const auto& realm = Require<StateInfoConfig>(state);
    const auto& worth = Require<AttrQualityValueConfig>(quality);

    // Each material of a piece gives it one attribute.
    const std::int64_t forgeValue = realm.ForgeValue;
    // A forge value of 1000 with 300 for each material gives 3 attributes. A material value of
    // zero gives none, as the division would fail.
    const auto attrsPerPiece =
        static_cast<int>(realm.MatForgeValue == 0 ? 0 : forgeValue / realm.MatForgeValue);
    const int equipment = WrapMultiply(WrapMultiply(realm.EquipCount, worth.EquipAttrValue), attrsPerPiece);
    return WrapAdd(WrapMultiply(realm.GongfaCount, worth.GongFaValue), equipment);
}

int ConfigManager::GetExp(std::uint32_t lv) {
    int exp = 0;
    // Adds the cost of levels 1 to lv - 1: level 4 needs rows 1, 2 and 3 but not its own. Levels 0
    // and 1 give 0.
    for (std::uint32_t level = 1; level < lv; ++level)
        exp = WrapAdd(exp, Require<PetInfoConfig>(level).UpExp);
    return exp;
}
