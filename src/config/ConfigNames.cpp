// The display names that ConfigManager gives to numbers.

#include <fmt/format.h>

#include <stdexcept>

#include "config/ConfigManager.h"
#include "config/GameColor.h"
#include "engine/Log.h"

namespace {

// Shared by the log entry and the exception, so that both name the same type and value.
std::string MissingConst(std::string_view type, std::string_view value) {
    return fmt::format("找不到ConstConfig: type:{} value:{}", type, value);
}

}  // namespace

const ConstConfig* ConfigManager::GetConstConfig(std::string_view key) {
    // Goes through the rows in file order, including those that a later row of the same id
    // replaced, so the cost grows with the table.
    return FirstParsed<ConstConfig>([&](const auto& row) { return row.Key == key; });
}

const ConstConfig* ConfigManager::GetConstConfigByTypeAndValue(std::string_view type,
                                                               std::string_view value) {
    const auto* found =
        FirstParsed<ConstConfig>([&](const auto& row) { return row.Type == type && row.Value == value; });
    if (!found) Engine::Log::Error(MissingConst(type, value));
    return found;
}

// The table holds its values as text, so the number 3 matches "3" but not "03". The 64-bit
// parameter takes signed and unsigned callers alike without changing a value. A miss is logged by
// the search and then thrown here, so callers never get a null row.
std::string ConfigManager::GetConstName(std::string_view type, std::int64_t number) {
    const auto value = std::to_string(number);
    const auto* row = GetConstConfigByTypeAndValue(type, value);
    if (!row) throw std::out_of_range(MissingConst(type, value));
    return row->Name;
}

std::string ConfigManager::GetExpName(std::uint32_t expId) {
    // There is no default case: a number outside 1 to 4 matches nothing and reaches the throw
    // below.
    switch (static_cast<LevelType>(expId)) {
        case LevelType::Cultivation: return "修为";
        case LevelType::Physical: return "炼体经验";
        case LevelType::Forging: return "炼器经验";
        case LevelType::Alchemy: return "炼丹经验";
    }
    throw std::out_of_range(fmt::format("No kind of experience has the number {}", expId));
}

std::string ConfigManager::GetMoneyName(std::uint32_t moneyId) {
    if (moneyId == GameConst::Money_LingShi) return "灵石";
    if (moneyId == GameConst::Money_XianShi) return "仙石";
    // Only the two currencies above have a name, and any other number, 0 included, throws instead
    // of giving an empty name.
    throw std::runtime_error(fmt::format("未处理的货币类型:{}", moneyId));
}

std::string ConfigManager::GetEquipTypeName(std::uint32_t type) {
    return GetConstName(EquipType, type);
}

std::string ConfigManager::GetQualityName(ConfigId quality) {
    return GetConstName(ItemQuality, quality.value);
}

std::string ConfigManager::GetMonsterTypeName(int type) {
    return GetConstName(MonsterType, type);
}

std::string ConfigManager::GetMonsterQualityName(ConfigId quality) {
    return GetConstName(MonsterQuality, quality.value);
}

std::string ConfigManager::GetMonsterQualityColor(ConfigId) {
    return GameColor::White;
}

std::string ConfigManager::GetAlchemyLevelName(int lv) {
    return Require<AlchemyInfoConfig>(lv).Name;
}

std::string ConfigManager::GetLevelName(int level) {
    return Require<GradeInfoConfig>(level).Name;
}

// Takes a realm, not a level. A caller that holds a level must convert it first, with
// GetLevelState or Level2State.
std::string ConfigManager::GetLevelStateName(int state) {
    return Require<CultivationInfoConfig>(state).Name;
}

std::string ConfigManager::GetAttrName(BattleAttrType type) {
    return Require<BattleAttrConfig>(type).Name;
}

std::string ConfigManager::GetAttrNames(const std::vector<BattleAttrType>& types,
                                        std::string_view separator) {
    // Names are looked up one by one while the text is joined, so a type without a row throws and
    // no partial text comes back. The separator stands only between names: none for a single type,
    // and an empty list gives an empty string.
    return fmt::to_string(fmt::join(types | std::views::transform(GetAttrName), separator));
}
