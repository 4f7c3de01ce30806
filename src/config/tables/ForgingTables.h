#pragma once

#include "config/BaseConfig.h"

/// A named group of attributes that forging materials may roll.
class AttrGroupConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Group);
    COLUMN(std::string, Des);

    void OnLoad() override;
    void CheckContent() const override;

    /// Throws for a group that lists nothing.
    const std::vector<BattleAttrType>& GetBattleAttrTypes() const { return Built(types_); }
    std::string GetAttrsString() const;

private:
    std::optional<std::vector<BattleAttrType>> types_;
};

/// A forging level.
class ForgingInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(int, UpExp);
    COLUMN(int, ForgeValueAdd);  ///< raises the forge-power limit, in ten-thousandths
};

/// A refining step, by the refine count that it reaches.
class EquipMeltingConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(int, SucRate);  ///< ten-thousandths
    COLUMN(int, AttrAdd);  ///< ten-thousandths
};

/// A name that forged equipment may receive.
class EquipNameConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(EquipType, Type);
    COLUMN(GameQualityType, Quality);
    COLUMN(std::string, Des);
};
