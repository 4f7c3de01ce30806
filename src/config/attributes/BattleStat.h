#pragma once

#include <string>

#include "core/maths/Numeric.h"

/// One battle attribute: a base amount, raised by a fraction of itself.
struct BattleStat {
    int BaseValue = 0;
    float PercentModifier = 0;

    constexpr BattleStat() = default;
    constexpr BattleStat(int baseValue, float percentModifier = 0)
        : BaseValue(baseValue), PercentModifier(percentModifier) {}
    /// The whole part becomes the base and the fraction the modifier.
    explicit BattleStat(float value);

    /// Base × (1 + modifier) in single precision, cut toward zero.
    int GetModifiedValue() const {
        return Numeric::Saturate<int>(static_cast<float>(BaseValue) * (PercentModifier + 1));
    }
    explicit operator int() const { return GetModifiedValue(); }
    explicit operator float() const { return static_cast<float>(GetModifiedValue()); }
    std::string ToString() const;

    friend BattleStat operator+(BattleStat a, BattleStat b);
    friend BattleStat operator-(BattleStat a, BattleStat b);
    friend bool operator==(BattleStat, BattleStat) = default;
};
