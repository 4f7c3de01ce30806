#pragma once

#include "config/BaseConfig.h"
#include "config/attributes/GameBattleAttr.h"

/// A cultivation method.
class GongFaInfoConfig : public BaseConfig {
public:
    using BaseConfig::BaseConfig;

    COLUMN(std::string, Name);
    COLUMN(int, Quality);
    COLUMN(int, LvLimit);           ///< a character level
    COLUMN(int, Level);             ///< a realm
    COLUMN(int, CultivationSpeed);  ///< ten-thousandths
    COLUMN(std::string, Attr);

    void OnLoad() override;

    /// The last character level that it can cultivate.
    int MaxLv() const;
    /// The experience at which it gives all of its attributes.
    int GetExp() const { return exp_; }
    const GameBattleAttr& GetGameBattleAttr() const { return Built(attr_); }
    /// The attributes in proportion to `curExp`.
    GameBattleAttr GetRealGameBattleAttr(std::uint32_t curExp) const;

    std::string GetSpeedName() const;
    std::string GetAttrsName() const;
    std::string GetColorName() const;

private:
    std::optional<GameBattleAttr> attr_;
    int exp_ = 0;
};
