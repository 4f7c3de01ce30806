/*
 * Splits a float into base and modifier, prints a stat, and adds or subtracts stats part by part.
 */
#include "config/attributes/BattleStat.h"

#include <cmath>

#include "core/maths/Numeric.h"
#include "core/text/NumberText.h"

// 12.25 becomes base 12 and modifier 0.25, whose modified value is 15.
BattleStat::BattleStat(float value)
    : BaseValue(Numeric::Saturate<int>(value)), PercentModifier(std::fmod(value, 1.0f)) {}

std::string BattleStat::ToString() const {
    if (PercentModifier == 0) return std::to_string(BaseValue);
    return NumberText::General(static_cast<float>(Numeric::WrapMultiply(BaseValue, 100)) + PercentModifier) +
           "%";
}

// Modifiers add up over the joint base: (100, 0.5) + (100, 0.25) is worth 350, not 150 + 125.
BattleStat operator+(BattleStat a, BattleStat b) {
    return {Numeric::WrapAdd(a.BaseValue, b.BaseValue), a.PercentModifier + b.PercentModifier};
}

BattleStat operator-(BattleStat a, BattleStat b) {
    return {Numeric::WrapSubtract(a.BaseValue, b.BaseValue), a.PercentModifier - b.PercentModifier};
}
