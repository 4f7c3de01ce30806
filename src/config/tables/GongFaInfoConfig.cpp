/*
 * Works out at load a gong fa's full attributes and the experience that completes them, then
 * scales those attributes by the experience gained so far.
 */
#include "config/tables/GongFaInfoConfig.h"

#include <algorithm>

#include "config/ConfigManager.h"
#include "config/GameColor.h"
#include "config/tables/CellParsing.h"

void GongFaInfoConfig::OnLoad() {
    attr_ = GameBattleAttr::GetGameBattleAttr(*this);

    // Three times the realm's last breakthrough, raised by a quarter of what the quality is worth.
    const std::int64_t upExp = ConfigManager::Require<GradeInfoConfig>(MaxLv()).UpExp;
    // The division by 4 drops the remainder. With a GongFaValue of 2000 and a RateScale of 10000
    // the rate is 10500, so an upExp of 1000 gives 3150.
    const int rate = ConfigManager::Require<AttrQualityValueConfig>(Quality).GongFaValue / 4 + RateScale;
    // The 64-bit upExp widens the whole product; only the final quotient has to fit an int.
    exp_ = static_cast<int>(upExp * rate * 3 / RateScale);
}

int GongFaInfoConfig::MaxLv() const {
    return ConfigManager::State2Level(Level).maxLv;
}

GameBattleAttr GongFaInfoConfig::GetRealGameBattleAttr(std::uint32_t curExp) const {
    // With an exp_ of 200, a curExp of 50 gives a quarter of the attributes, and anything above
    // 200 is clamped to all of them.
    const float progress = static_cast<float>(curExp) / static_cast<float>(exp_);
    return GetGameBattleAttr() * std::clamp(progress, 0.0f, 1.0f);
}

std::string GongFaInfoConfig::GetSpeedName() const {
    return StringExtend::ToPercentage(CultivationSpeed);
}

std::string GongFaInfoConfig::GetAttrsName() const {
    return ConfigManager::GetAttrNames(CellParsing::Enumerators<BattleAttrType>(Attr, '|'), "|");
}

std::string GongFaInfoConfig::GetColorName() const {
    return GameColor::WithQualityColor(Name, GameQualityType{Quality});
}
