/*
 * Gives enumerators readable names for logs by using their numbers as places in a list. Each list
 * must therefore follow the numbering in the header without gaps, or names shift to the wrong
 * values.
 */
#include "config/GameEnums.h"

#include <initializer_list>
#include <utility>

namespace {

/// `names` belong to the numbers from 1 on.
std::string NameAt(int number, std::initializer_list<const char*> names) {
    // cmp_greater compares the signed number with the unsigned size by value. With six names, 6
    // takes the last one and 7 comes back as "7".
    if (number < 1 || std::cmp_greater(number, names.size())) return std::to_string(number);
    return names.begin()[number - 1];
}

}  // namespace

std::string EnumName(BattleAttrType type) {
// Keeps the name of each entry and drops its number, so the entries must stand in numeric order
// from 1.
#define X(name, number) #name,
    return NameAt(ToInt(type), {BATTLE_ATTR_TYPES(X)});
#undef X
}

std::string EnumName(LevelType type) {
    return NameAt(ToInt(type), {"Cultivation", "Physical", "Forging", "Alchemy"});
}

std::string EnumName(GameQualityType quality) {
    return NameAt(ToInt(quality), {"Ordinary", "Profound", "Spiritual", "Immortal", "Taoist", "Divine"});
}

std::string EnumName(UseLimitType type) {
    return NameAt(ToInt(type), {"LimitState", "GreaterAlchemyLevel", "GreaterCultivationLevel",
                                "LimitCultivationLevel", "RangeCultivationLevel"});
}

std::string EnumName(TaskTargetType type) {
    return NameAt(ToInt(type), {"Collect", "Kill", "BattleWin", "AlchemySuc", "CollectPlant", "ForgingSuc"});
}
