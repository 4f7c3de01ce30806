#pragma once

#include "config/BaseConfig.h"
#include "config/attributes/BattleStat.h"

/// An attribute's name and its weights in ten-thousandths, by `BattleAttrType`.
class BattleAttrConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(int, CultivationValue);
    COLUMN(int, EquipValue);
    COLUMN(int, GongFaValue);
};

/// The base number of every attribute at one level.
class BattleAttrNumberConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

#define X(name, number) COLUMN(int, name);
    BATTLE_ATTR_TYPES(X)
#undef X

    BattleStat GetValue(BattleAttrType type) const;
};

/// What a quality is worth, in ten-thousandths.
class AttrQualityValueConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(int, GongFaValue);  ///< shared among a gong fa's attributes
    COLUMN(int, EquipAttrValue);
};
