#pragma once

#include "config/BaseConfig.h"

/// A character level. Ten levels make a realm, which the tables call a state.
class GradeInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(int, UpExp);     ///< the cost of a breakthrough from this level
    COLUMN(int, ExpSpeed);  ///< experience of one cultivation round
    COLUMN(int, State);
    COLUMN(int, MaxCultivationTime);  ///< the most idle seconds that count
    COLUMN(int, UpProbability);       ///< ten-thousandths
};

/// The name of a realm.
class CultivationInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
};

/// The limits of a realm.
class StateInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(int, MatSellLimit);    ///< spirit stones a day from selling monster materials
    COLUMN(int, PlantAddTime);    ///< seconds of growth credit a day
    COLUMN(int, ExpDanUseCount);  ///< experience pills a day
    COLUMN(int, ForgeValue);
    COLUMN(int, MatForgeValue);
    COLUMN(int, EquipValue);
    COLUMN(int, EquipCount);   ///< pieces that can be worn
    COLUMN(int, GongfaCount);  ///< gong fa that can be worn
};

/// A pet level.
class PetInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(int, UpExp);
};
