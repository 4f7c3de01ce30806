/*
 * Creates herbs and ores for an account's map by weighted draw. CreateRandom gathers the candidate
 * rows, DrawId pairs each id with the weight from the resource's own GetWeight, and the drawn id
 * goes into a new record, whose map_id and position keep their defaults.
 */
#include "store/records/MapData.h"

#include "config/ConfigManager.h"
#include "core/random/MathTools.h"
#include "core/time/TimeTool.h"

namespace GameLogic {
namespace {

/// The id of one of `rows`, drawn by the weights that `Resource` gives them.
template <class Resource, class Row>
std::uint32_t DrawId(const std::vector<const Row*>& rows) {
    std::vector<std::pair<int, std::int32_t>> idsAndWeights;
    for (const auto* row : rows) idsAndWeights.emplace_back(row->Id, Resource::GetWeight(*row));
    return ZelvoEngine::MathTools::GetRandomIndex(idsAndWeights);
}

}  // namespace

DB_Map_Plant::DB_Map_Plant(OwnerGuid userGuid, std::uint32_t configId)
    : MapData(FullName, userGuid), create_time(TimeTools::CurTime()), config_id(configId) {}

std::int32_t DB_Map_Plant::GetWeight(const PlantInfoConfig& config) {
    // Quality comes from the item with the herb's id: quality 3 weighs 10 - 3 = 7.
    return 10 - ToInt(ConfigManager::Require<ItemInfoConfig>(config.Id).Quality);
}

DB_Map_Plant DB_Map_Plant::CreateRandom(std::int64_t userGuid) {
    return {userGuid, DrawId<DB_Map_Plant>(ConfigManager::GetConfigs<PlantInfoConfig>())};
}

std::int32_t DB_Map_Ore::GetWeight(const ItemInfoConfig& config) {
    // Quality 2 at level 10 weighs 100 - 2 * 10 = 80.
    return 100 - ToInt(config.Quality) * config.Level;
}

DB_Map_Ore DB_Map_Ore::CreateRandom(std::int64_t userGuid) {
    auto ores = ConfigManager::GetConfigs<ItemInfoConfig>();
    // Filters a copy of the list, not the configuration.
    std::erase_if(ores, [](const ItemInfoConfig* item) { return !item->IsOre(); });
    return {userGuid, DrawId<DB_Map_Ore>(ores)};
}

}  // namespace GameLogic
