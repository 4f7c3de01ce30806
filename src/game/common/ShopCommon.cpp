#include "game/common/ShopCommon.h"

#include "config/ConfigManager.h"
#include "core/Random.h"

namespace GameLogic::ShopCommon {

std::vector<DB_Goods> GetGoods(std::uint32_t state, std::int64_t roleGuid) {
    constexpr int leastStock = 10;
    constexpr int mostStock = 20;

    std::vector<DB_Goods> goods;
    for (const auto* item : ConfigManager::GetConfigs<ItemInfoConfig>()) {
        if (!item->IsOre() || item->Level > std::int64_t{state} + 1) continue;
        goods.emplace_back(roleGuid, item->Id, ZelvoEngine::Random::Next(leastStock, mostStock));
    }
    return goods;
}

}  // namespace GameLogic::ShopCommon
