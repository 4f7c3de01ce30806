/*
 * Derives a piece of equipment's attributes, quality, level and name from its materials and the
 * configuration. Quality and level are both settled by Prevailing, each over its own field of the
 * rolled attributes.
 */
#include "game/common/ForgingCommon.h"

#include <fmt/format.h>

#include <algorithm>

#include "config/ConfigManager.h"
#include "core/random/Random.h"
#include "core/services/Debug.h"

namespace GameLogic::ForgingCommon {
namespace {

using ZelvoEngine::Random;

// The order of the attributes matters. Values 2, 2, 3 give 2, because the single 3 is rarer; 3, 2,
// 2 give 3, because the 2 is lower. An empty list gives 1.
std::uint32_t Prevailing(const std::vector<DB_EquipAttr>& attrs, std::uint32_t DB_EquipAttr::*field) {
    std::uint32_t result = 1;
    std::ptrdiff_t bestCount = 0;
    // A value that comes again is judged as before or has been overtaken, so repeats change nothing.
    for (const auto& attr : attrs) {
        const auto count = std::ranges::count(attrs, attr.*field, field);
        if (attr.*field < result || count < bestCount) continue;
        result = attr.*field;
        bestCount = count;
    }
    return result;
}

}  // namespace

DB_EquipAttr CreateEquipAttr(std::int64_t equipGuid, const ItemInfoConfig& material) {
    const auto type = Random::GetRandom(material.GetBattleAttrTypes());
    return DB_EquipAttr(equipGuid, ToInt(type), ToInt(material.Quality), material.Level);
}

GameQualityType GetEquipQuality(const std::vector<DB_EquipAttr>& attrs) {
    const auto quality = Prevailing(attrs, &DB_EquipAttr::quality);
    Debug::Log(fmt::format("品质:{}", quality));
    return static_cast<GameQualityType>(quality);
}

std::uint32_t GetEquipLv(const std::vector<DB_EquipAttr>& attrs) {
    return Prevailing(attrs, &DB_EquipAttr::lv);
}

std::string GetEquipName(EquipType equipType) {
    auto names = ConfigManager::GetConfigs<EquipNameConfig>();
    // Only names for this type of equipment stay in the draw, so the table needs at least one row
    // for each type.
    std::erase_if(names, [equipType](const EquipNameConfig* row) { return row->Type != equipType; });
    return Random::GetRandom(names)->Name;
}

}  // namespace GameLogic::ForgingCommon
