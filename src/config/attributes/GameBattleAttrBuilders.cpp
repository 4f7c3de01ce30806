// The rules that derive attribute sets. The width of every product and the place of every division decide the
// numbers that players see.

#include <fmt/format.h>

#include "config/ConfigManager.h"
#include "config/attributes/GameBattleAttr.h"
#include "config/tables/CellParsing.h"
#include "engine/Log.h"

using Numeric::WrapMultiply;

namespace {

constexpr int PercentScale = 100;

// Returns 64 bits so that callers can multiply by a share or percentage without wrapping at 32
// bits.
std::int64_t NumberOf(const BattleAttrNumberConfig& row, BattleAttrType type) {
    return row.GetValue(type).GetModifiedValue();
}

}  // namespace

GameBattleAttr GameBattleAttr::GetGameBattleAttr(int level) {
    return GetGameBattleAttr(ConfigManager::Require<BattleAttrNumberConfig>(level));
}

GameBattleAttr GameBattleAttr::GetGameBattleAttr(const BattleAttrNumberConfig& baseAttr) {
    GameBattleAttr attr;
    for (const auto type : AllBattleAttrTypes) {
        const int weight = ConfigManager::GetCultivationValue(type);
        // Dividing last keeps small weights alive: weight 2,500 and number 30 give 75,000 / 10,000
        // = 7, while dividing the weight first would give 0.
        attr.Set(type, WrapMultiply(weight, baseAttr.GetValue(type).GetModifiedValue()) / RateScale);
    }
    return attr;
}

GameBattleAttr GameBattleAttr::GetGameBattleAttr(int level, const MonsterInfoConfig& monster,
                                                 GameQualityType quality) {
    const int state = ConfigManager::Level2State(level);
    const auto& baseAttr = ConfigManager::Require<BattleAttrNumberConfig>(level);
    auto levelAttr = GetGameBattleAttr(baseAttr);
    // Qualities up to the ordinary one return here, before any extra value is looked up.
    if (quality <= GameQualityType::Ordinary) return levelAttr;

    const int extraValue = ConfigManager::GetStateAndQualityExtraAttrValue(state, quality);
    return levelAttr + GetGameBattleAttr(monster, baseAttr, extraValue);
}

GameBattleAttr GameBattleAttr::GetGameBattleAttr(const MonsterInfoConfig& monster,
                                                 const BattleAttrNumberConfig& baseAttr, int extraValue) {
    GameBattleAttr attr;
    const auto& types = monster.GetBattleAttrTypes();
    // An empty type list would make the next division a division by zero. A pet's extra value can
    // also arrive at or below zero, and then adds nothing instead of lowering the pet.
    if (extraValue <= 0 || types.empty()) return attr;

    // Both divisions drop their remainder. An extra value of 10,000 over three types gives 3,333
    // each, and a number of 200 then yields 66 for each type, 198 in all.
    const int share = extraValue / static_cast<int>(types.size());
    for (const auto type : types) {
        // `Set` overwrites, so a type listed twice still counts in the divisor but receives only
        // one share.
        attr.Set(type, BattleStat(static_cast<float>(NumberOf(baseAttr, type) * share / RateScale)));
    }
    return attr;
}

GameBattleAttr GameBattleAttr::GetGameBattleAttr(const GameProtocol::PB_PET& pet) {
    const auto parts = GetPetParts(pet);
    return parts.levelAttr + parts.raceAttr + parts.aptitudeAttr;
}

GameBattleAttr::PetParts GameBattleAttr::GetPetParts(const GameProtocol::PB_PET& pet) {
    // A pet's quality is its number of aptitudes, and each of them stands in for 100% of the extra value.
    const int quality = pet.attrs_size();
    const int state = ConfigManager::Level2State(static_cast<int>(pet.lv()));
    // With three aptitudes and a table value of 36,000, 30,000 is taken off and the race shares
    // the remaining 6,000. The aptitudes themselves are added separately below.
    const int extraValue = Numeric::WrapSubtract(
        ConfigManager::GetStateAndQualityExtraAttrValue(state, quality), WrapMultiply(quality, RateScale));
    Engine::Log::Info(fmt::format("灵兽额外属性系数:{}", extraValue));

    const auto& baseAttr = ConfigManager::Require<BattleAttrNumberConfig>(pet.lv());
    const auto& race = ConfigManager::Require<MonsterInfoConfig>(pet.config_id());
    return {.levelAttr = GetGameBattleAttr(baseAttr),
            .raceAttr = GetGameBattleAttr(race, baseAttr, extraValue),
            .aptitudeAttr = GetGameBattleAttr(pet.attrs(), baseAttr)};
}

GameBattleAttr GameBattleAttr::GetGameBattleAttr(
    const google::protobuf::RepeatedPtrField<GameProtocol::PB_PET_ATTR>& attrs,
    const BattleAttrNumberConfig& baseAttr) {
    GameBattleAttr attr;
    for (const auto& aptitude : attrs) {
        const auto type = static_cast<BattleAttrType>(aptitude.attr_type());
        // The percentage is applied before the cut: a number of 250 with an aptitude of 90 gives
        // 225.
        const std::int64_t amount = NumberOf(baseAttr, type) * aptitude.value() / PercentScale;
        // Aptitudes of the same type add up. Reading `attr[type]` throws for a type outside the
        // 26, since this new set has no extras.
        attr.Set(type, attr[type] + BattleStat(static_cast<float>(amount)));
    }
    return attr;
}

GameBattleAttr GameBattleAttr::GetGameBattleAttr(const GameProtocol::PB_EQUIP& equip) {
    const auto refined = equip.enhanced_count();
    // An unrefined piece skips the lookup, so the table needs no row for 0.
    const std::int64_t bonus = refined == 0 ? 0 : ConfigManager::Require<EquipMeltingConfig>(refined).AttrAdd;

    GameBattleAttr attr;
    for (const auto& line : equip.attrs()) {
        const std::int64_t value =
            ConfigManager::GetEquipAttrValue(line.attr_type(), line.quality(), line.lv());
        const auto type = static_cast<BattleAttrType>(line.attr_type());
        // The bonus is cut line by line: a value of 150 with a bonus of 500 gains 7 and becomes
        // 157. Two such lines of one type make 314, where a bonus on their sum would make 315.
        attr.Set(type, attr[type] + static_cast<int>(value + value * bonus / RateScale));
    }
    return attr;
}

GameBattleAttr GameBattleAttr::GetGameBattleAttr(const GongFaInfoConfig& config) {
    GameBattleAttr attr;
    const auto types = CellParsing::Enumerators<BattleAttrType>(config.Attr, '|');
    if (types.empty()) return attr;

    const int budget = ConfigManager::Require<AttrQualityValueConfig>(config.Quality).GongFaValue;
    // The quality's budget is split evenly, so a gong fa with more attributes gives less of each.
    const int share = budget / static_cast<int>(types.size());
    for (const auto type : types) {
        const std::int64_t weight = ConfigManager::GetGongFaValue(type);
        // The cut here comes before the share is applied, and moving it changes results. Weight
        // 5,000 and number 3 give 1, and a share of 20,000 makes that 2; a single division at the
        // end would give 3.
        const auto full = weight * ConfigManager::GetBattleAttrNumberByState(config.Level, type) / RateScale;
        attr.Set(type, static_cast<int>(WrapMultiply(full, share) / RateScale));
    }
    return attr;
}

GameBattleAttr GameBattleAttr::GetGameBattleAttr(const GameProtocol::PB_GONGFA& gongFa) {
    return ConfigManager::Require<GongFaInfoConfig>(gongFa.config_id()).GetRealGameBattleAttr(gongFa.exp());
}

GameBattleAttr GameBattleAttr::GetGameBattleAttr(const GameProtocol::PB_SHARE& share) {
    GameBattleAttr attr;
    // Attributes that the share does not list stay zero, and types outside the 26 are kept as
    // extras.
    for (const auto& [type, value] : share.attr_type_value()) attr.SetSnapshotValue(type, value);
    return attr;
}
