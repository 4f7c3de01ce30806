/*
 * Opens the dialogs in which the player picks a count, and sends the matching request from the
 * callback that the dialog is given. Both ways of buying fill in the part of the order that
 * identifies the goods, an item id or a guid, and share one Buy for the checks and the sending. A
 * sale goes through the common number page, with a text that is worked out anew for the count it
 * is handed. Replies are not handled here.
 */
#include "ui/pages/shop/Trade.h"

#include "client/Mirrors.h"
#include "core/maths/Numeric.h"
#include "game/common/ShopCommon.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/shop/ShopInfoPage.h"

namespace Trade {

namespace {

/// `order` names the article; the player adds the count.
void Buy(const ItemInfoConfig& item, int stock, CS_SHOP_BUY_GOODS_REQ order) {
    // The callback holds `item` by reference and the order by value, so the item must live for as
    // long as the dialog can call back.
    const auto purchase = [&item, order](int count) {
        if (count <= 0) return ErrorTip("购买数量不能小于0");
        if (!ShopInfoPage::CanAfford(item, count)) return ErrorTip("灵石不足");

        // The captured order is const inside the lambda, so the count goes into a copy.
        auto req = order;
        req.set_count(count);
        // Both checks return before this, so a refused count sends nothing and does not close the
        // dialog here.
        Navigation::CloseCurPage();
        BasePage::send().SHOP_BUY_GOODS(req);
    };
    Navigation::OpenTipPage<ShopInfoPage>({&item, stock, purchase});
}

std::string DescribeSale(const ItemInfoConfig& item, int count) {
    const std::int64_t proceeds = GameLogic::ShopCommon::GetProceeds(item, count);
    if (!item.IsMonsterMat()) return fmt::format("即将获得灵石:{0}", proceeds);

    const int limit = LevelManager::GetRoleStateConfig().MatSellLimit;
    const std::int64_t earned = RoleManager::role().monster_ls_today_count();
    // The floor keeps an overrun from turning negative. With a limit of 1000 and 900 earned, a
    // sale worth 300 is announced as 100; with 1200 earned it is announced as 0.
    const auto left = std::max<std::int64_t>(limit - earned, 0);
    const auto allowance = GetColorText(fmt::format("{0}/{1}", earned, limit),
                                        left > 0 ? GameColor::GreenColor : GameColor::TipColor);
    return fmt::format("今日通过出售妖兽材料可以获取的灵石数量:{0}\n即将获得灵石:{1}", allowance,
                       std::min(proceeds, left));
}

}  // namespace

void BuyFromCatalogue(const ItemInfoConfig& item) {
    CS_SHOP_BUY_GOODS_REQ order;
    order.set_goods_id(item.Id);
    Buy(item, ShopInfoPageArg::Unlimited, order);
}

void BuyDailyGoods(const PB_GOODS& goods) {
    CS_SHOP_BUY_GOODS_REQ order;
    order.set_guid(goods.guid());
    Buy(ConfigManager::Require<ItemInfoConfig>(goods.config_id()), Numeric::Saturate<int>(goods.count()),
        order);
}

void Sell(const PB_ITEM& stack) {
    const auto& item = ConfigManager::Require<ItemInfoConfig>(stack.config_id());
    const auto describe = [&item](int count) { return std::vector{DescribeSale(item, count)}; };
    // Only the guid is kept, by value, so the sale does not depend on `stack` outliving this call.
    const auto sell = [guid = stack.guid()](int count) {
        CS_SHOP_SELL_ITEM_REQ req;
        req.set_guid(guid);
        req.set_count(count);
        BasePage::send().SHOP_SELL_ITEM(req);
    };
    OpenCommonNumPage("出售:" + item.Name, describe, sell, 0, Numeric::Saturate<int>(stack.count()));
}

}  // namespace Trade
