/*
 * Draws the ores that a shop offers and prices what a player sells to it.
 */
#include "game/common/ShopCommon.h"

#include "config/ConfigManager.h"
#include "core/maths/Numeric.h"
#include "core/random/Random.h"

namespace GameLogic::ShopCommon {

std::vector<DB_Goods> GetGoods(std::uint32_t state, std::int64_t roleGuid) {
    constexpr int leastStock = 10;
    constexpr int mostStock = 20;

    std::vector<DB_Goods> goods;
    for (const auto* item : ConfigManager::GetConfigs<ItemInfoConfig>()) {
        // Widened to 64 bits, so adding one to the largest `state` cannot wrap to zero.
        if (!item->IsOre() || item->Level > std::int64_t{state} + 1) continue;
        goods.emplace_back(roleGuid, item->Id, ZelvoEngine::Random::Next(leastStock, mostStock));
    }
    return goods;
}

std::uint32_t GetProceeds(const ItemInfoConfig& item, std::uint32_t count) {
    // The division rounds down, so a price of 15 pays 10 apiece, and a price of 1 is lifted from 0
    // to 1.
    const auto unit = std::max<std::int64_t>(std::int64_t{item.Price} * 7 / 10, 1);
    return Numeric::Saturate<std::int32_t>(unit * count);
}

}  // namespace GameLogic::ShopCommon
