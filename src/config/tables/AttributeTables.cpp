/*
 * Picks the column named after an attribute type, through cases generated from the same list as
 * the columns.
 */
#include "config/tables/AttributeTables.h"

#include <stdexcept>

BattleStat BattleAttrNumberConfig::GetValue(BattleAttrType type) const {
    switch (type) {
#define X(name, number) \
    case BattleAttrType::name: return name;
        BATTLE_ATTR_TYPES(X)
#undef X
    }
    throw std::runtime_error("未使用的战斗属性:" + EnumName(type));
}
