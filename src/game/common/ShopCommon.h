#pragma once

#include <vector>

#include "store/records/Belongings.h"

namespace GameLogic::ShopCommon {

/// The day's offer for a role in realm `state`: every ore up to one realm higher, each with a drawn stock.
std::vector<DB_Goods> GetGoods(std::uint32_t state, std::int64_t roleGuid);

}  // namespace GameLogic::ShopCommon
