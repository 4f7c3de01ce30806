/*
 * Defines the numbered kinds that tables and rules share, with helpers to turn them into ints,
 * names and lists of values. ToInt gives the number, EnumName the text, and EnumValues the list
 * that random draws use. The lists and the names are written out separately from the enumerations,
 * so a new enumerator has to be added there as well.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>

#include "config/attributes/BattleAttrType.h"

// Tables, saves and messages hold these as numbers, so a value never changes its meaning.

enum class LevelType { Cultivation = 1, Physical = 2, Forging = 3, Alchemy = 4 };
enum class MoneyType { LingShi = 1 };
// Inside ConfigManager this name means the Const table kind of the same name, which hides the
// enumeration. MonsterType is hidden there in the same way.
enum class EquipType { Attack = 1, Defense = 2, Support = 3 };
// The colours, the names and AllGameQualityTypes each spell out these values again, so a change
// here touches all three.
enum class GameQualityType {
    Ordinary = 1,
    Profound = 2,
    Spiritual = 3,
    Immortal = 4,
    Taoist = 5,
    Divine = 6
};
enum class MapUnitType { Monster = 1, Player = 2, Plant = 3, Ore = 4, Npc = 5 };
// Zero is a real state here, so a value-initialised field reads as not equipped.
enum class GongFaEquipType { UnEquip = 0, Main = 1, Less = 2 };
enum class NPCType { Shop = 1, Transmit = 2 };
enum class TaskTarget { Collect = 1, Kill = 2 };
enum class TaskRewardType { Item = 1, Exp = 2, Money = 3 };
// None is zero, so a value-initialised field has no element.
enum class ElementType { None = 0, Metal = 1, Wood = 2, Water = 3, Fire = 4, Earth = 5 };
enum class MonsterType { Orc = 1, Ghost = 2, Spirit = 3, birds = 4, Marine = 5, Demon = 6 };
enum class FormationUnitType { Pet = 0, Share = 1 };
enum class BattleUnitType { Player = 1, Monster = 2, Pet = 3 };
enum class SkillReleaseType { Polling = 0, Priority = 1 };
enum class BattleType { Simple = 0, Normal = 1 };
enum class ClanType { ZhengDao = 0, MoDao = 1 };

// The notes give the unit or the arguments that go with an effect. As RateScale is 10000, a
// probability of 500 adds 5%.
enum class UseEffectType {
    AddCultivationExp = 1,  ///< seconds of cultivation
    AddHp = 2,
    AddPower = 3,
    AddCultivationUpProbability = 4,  ///< ten-thousandths
    LearnSkill = 5,
    LearnDanFang = 6,
    AddPetExp = 7,
    RandomPet = 8,
    LearnGongFa = 9,
    GetItemReward = 10,  ///< item id, count
    PetRandomSkillLevel = 11,
    PetRandomAttrNum = 12,
};

// EnumName finds these by place, so a new limit goes at the end with the next number, and its name
// at the end of that list.
enum class UseLimitType {
    LimitState = 1,
    GreaterAlchemyLevel = 2,  ///< this level or above
    GreaterCultivationLevel = 3,
    LimitCultivationLevel = 4,  ///< exactly this level
    RangeCultivationLevel = 5,  ///< both ends included
};

// Collect and Kill have the same numbers as in TaskTarget, but the types are distinct and do not
// convert into each other.
enum class TaskTargetType {
    Collect = 1,  ///< item id, count
    Kill = 2,     ///< monster id, count
    BattleWin = 3,
    AlchemySuc = 4,
    CollectPlant = 5,
    ForgingSuc = 6,
};

enum class TestCommonType {
    GetAllItem = 1,
    ClearAllItem = 2,
    GetAllPet = 3,
    ClearAllPet = 4,
    AddLevel = 5,
    ClearLevel = 6,
    GetTargetItem = 7,
    GetLs = 8,
    ClearLs = 9,
    TestBattle = 10,
    ShareBattle = 11,
    GetPlantTime = 12,
    RandomEquip = 13,
    RankTest = 14,
    Ads_GetRandomLs = 15,
    Ads_GetRandomItem = 16,
};

// A quality left out of this list can never be drawn through EnumValues. The array takes its size
// from the list, so the compiler does not report a missing one.
inline constexpr std::array AllGameQualityTypes = {GameQualityType::Ordinary,  GameQualityType::Profound,
                                                   GameQualityType::Spiritual, GameQualityType::Immortal,
                                                   GameQualityType::Taoist,    GameQualityType::Divine};
inline constexpr std::array AllClanTypes = {ClanType::ZhengDao, ClanType::MoDao};

/// What `Random::GetRandomEnum` draws from.
constexpr const auto& EnumValues(BattleAttrType) {
    return AllBattleAttrTypes;
}
// The unnamed parameter only selects the overload by its type, and its value is ignored. The
// result refers to a constant with static lifetime, so keeping the reference is fine.
constexpr const auto& EnumValues(GameQualityType) {
    return AllGameQualityTypes;
}
constexpr const auto& EnumValues(ClanType) {
    return AllClanTypes;
}

/// The number that stands for an enumerator.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
    // Scoped enumerators do not convert to int by themselves, so comparing a row's type with a
    // plain number goes through here.
    return static_cast<int>(value);
}

/// The enumerator's name, or the number of a value that has none.
std::string EnumName(BattleAttrType type);
std::string EnumName(LevelType type);
std::string EnumName(GameQualityType quality);
std::string EnumName(UseLimitType type);
std::string EnumName(TaskTargetType type);
