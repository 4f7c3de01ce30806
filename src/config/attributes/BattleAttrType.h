#pragma once

#include <array>

/// The battle attributes and their numbers. The enumeration, its names and the columns of the
/// BattleAttrNumber table all come from this list.
#define BATTLE_ATTR_TYPES(X)          \
    X(Health, 1)                      \
    X(Speed, 2)                       \
    X(Hit, 3)                         \
    X(Evasion, 4)                     \
    X(PhysicalDamage, 5)              \
    X(PhysicalDefense, 6)             \
    X(MagicalDamage, 7)               \
    X(MagicalDefense, 8)              \
    X(PhysicalCritical, 9)            \
    X(PhysicalCriticalResistance, 10) \
    X(MagicalCritical, 11)            \
    X(MagicalCriticalResistance, 12)  \
    X(PhysicalCriticalDamage, 13)     \
    X(PhysicalCriticalDefense, 14)    \
    X(MagicalCriticalDamage, 15)      \
    X(MagicalCriticalDefense, 16)     \
    X(MetalDamage, 17)                \
    X(MetalDefense, 18)               \
    X(WoodDamage, 19)                 \
    X(WoodDefense, 20)                \
    X(WaterDamage, 21)                \
    X(WaterDefense, 22)               \
    X(FireDamage, 23)                 \
    X(FireDefense, 24)                \
    X(EarthDamage, 25)                \
    X(EarthDefense, 26)

enum class BattleAttrType {
#define X(name, number) name = number,
    BATTLE_ATTR_TYPES(X)
#undef X
};

/// In ascending order, from 1 without gaps.
inline constexpr std::array AllBattleAttrTypes = {
#define X(name, number) BattleAttrType::name,
    BATTLE_ATTR_TYPES(X)
#undef X
};
