/*
 * Moves items and spirit stones (ls) between the shop and the role. A purchase goes by goods_id to
 * the catalogue or by guid to a stored DB_Goods with limited stock, and both ways pay through Buy.
 * A sale prices part of a stack, holds monster materials to a daily allowance, then credits the
 * role and spends the items. The refusals come before the first change, so a refused request
 * leaves stock, purse and items as they were.
 */
#include "game/handlers/ShopHandle.h"

#include "game/common/ShopCommon.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

// Worked out in 64 bits because the count comes from the request: 3,000,000 at a price of 2,000 is
// 6,000,000,000, which 32 bits would wrap to 1,705,032,704 and let through the balance check.
std::uint64_t Cost(const ItemInfoConfig& item, std::uint32_t count) {
    return std::uint64_t{count} * static_cast<std::uint32_t>(item.Price);
}

}  // namespace

void ShopHandle::BindEvent() {
    Bind(&ShopHandle::SHOP_BUY_GOODS);
    Bind(&ShopHandle::SHOP_SELL_ITEM);
}

CS_SHOP_BUY_GOODS_RSP ShopHandle::SHOP_BUY_GOODS(const CS_SHOP_BUY_GOODS_REQ& req) {
    if (req.goods_id() == 0 && req.guid() == 0) return Refuse(-99, "goods_id guid都为空");
    if (req.count() == 0) return Refuse(-1, "购买数量不能小于0:{}", req.count());
    // A request with both ids set is served from the catalogue, and its guid is ignored.
    return req.goods_id() != 0 ? BuyFromCatalogue(req) : BuyDailyGoods(req);
}

CS_SHOP_BUY_GOODS_RSP ShopHandle::BuyFromCatalogue(const CS_SHOP_BUY_GOODS_REQ& req) {
    const auto id = req.goods_id();
    if (!ConfigManager::TryGetConfig<GoodsConfig>(id)) return Refuse(-2, "商品不存在:{}", id);
    const auto* item = ConfigManager::TryGetConfig<ItemInfoConfig>(id);
    if (!item) return Refuse(-3, "道具不存在:{}", id);
    if (const auto cost = Cost(*item, req.count()); role().ls < cost) return Refuse(-4, "灵石不足:{}", cost);

    Buy(*item, req.count());
    return {};
}

CS_SHOP_BUY_GOODS_RSP ShopHandle::BuyDailyGoods(const CS_SHOP_BUY_GOODS_REQ& req) {
    const auto goods = gameData().Find<DB_Goods>(req.guid());
    if (!goods) return Refuse(-2, "商品不存在:{}", req.guid());
    if (goods->count < req.count()) return Refuse(-3, "商品已经卖完:{}", req.guid());
    const auto* item = ConfigManager::TryGetConfig<ItemInfoConfig>(goods->config_id);
    if (!item) return Refuse(-4, "道具不存在:{}", req.goods_id());
    if (const auto cost = Cost(*item, req.count()); role().ls < cost) return Refuse(-5, "灵石不足:{}", cost);

    goods->count -= req.count();
    gameData().UpdateData(*goods);
    Buy(*item, req.count());
    return {};
}

void ShopHandle::Buy(const ItemInfoConfig& item, std::uint32_t count) {
    // The narrowing loses nothing and the subtraction cannot wrap, as both callers have checked
    // that the cost is no more than ls.
    role().ls -= static_cast<std::uint32_t>(Cost(item, count));
    gameData().UpdateData(role());
    AddItemDataAndUpdate(item, count);
}

CS_SHOP_SELL_ITEM_RSP ShopHandle::SHOP_SELL_ITEM(const CS_SHOP_SELL_ITEM_REQ& req) {
    const auto stack = gameData().Find<DB_Item>(req.guid());
    if (!stack) return Refuse(-1, "道具不存在:{}", req.guid());
    if (stack->count < req.count()) return Refuse(-2, "道具数量小于出售数量:{}", req.count());
    const auto* item = ConfigManager::TryGetConfig<ItemInfoConfig>(stack->config_id);
    if (!item) return Refuse(-3, "道具不存在:{}", stack->config_id);

    auto proceeds = ShopCommon::GetProceeds(*item, req.count());
    if (item->IsMonsterMat()) {
        // Past the day's allowance the materials still go, for nothing.
        const auto left =
            std::int64_t{gameData().GetRealmLimits().MatSellLimit} - role().monster_ls_today_count;
        // With a limit of 1,000 and 900 already counted, a sale worth 250 pays 100 and brings the
        // count to 1,000.
        proceeds = std::min(proceeds, Numeric::Saturate<std::uint32_t>(left));
        role().monster_ls_today_count += proceeds;
    }
    AddCapped(role().ls, proceeds);
    gameData().UpdateData(role());
    SpendItem(*stack, req.count());

    CS_SHOP_SELL_ITEM_RSP rsp;
    rsp.set_ls_count(proceeds);
    return rsp;
}

}  // namespace GameLogic
