#pragma once

#include <vector>

#include "config/tables/ItemInfoConfig.h"
#include "store/records/Belongings.h"

namespace GameLogic::ShopCommon {

/// The day's offer for a role in realm `state`: every ore up to one realm higher, each with a drawn stock.
std::vector<DB_Goods> GetGoods(std::uint32_t state, std::int64_t roleGuid);

/// What a sale brings in before any daily limit: seven tenths of the price apiece, and never nothing.
std::uint32_t GetProceeds(const ItemInfoConfig& item, std::uint32_t count);

}  // namespace GameLogic::ShopCommon
