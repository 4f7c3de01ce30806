/*
 * Shows three views in one list of rows: the catalogue, the daily goods and the player's own
 * things for sale. Choosing a view rebuilds the inner tabs from its shelves, and choosing a shelf
 * redraws the rows for that pair. A tap on a row hands over to Trade, and the server's replies
 * come back here, where success redraws the rows.
 */
#include "ui/pages/shop/ShopPage.h"

#include "client/Mirrors.h"
#include "core/assets/GameAsset.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/bag/ItemRow.h"
#include "ui/pages/shop/Trade.h"

namespace {

constexpr const char* ShopRows = "content/content/items";

std::string PriceTag(const ItemInfoConfig& item) {
    return "灵石:" + GetMoneyText(item.Price);
}

}  // namespace

// The tables are static, so the spans stay valid after the return. Their order is the order of the
// inner tabs, and RefreshRows uses the tab index to find the shelf again.
std::span<const ShopPage::Shelf> ShopPage::ShelvesOf(View view) {
    using namespace GameConst;
    static constexpr Shelf buy[] = {
        {"丹方", ItemType_Consumable, Consumable_DanFang}, {"功法", ItemType_Consumable, Consumable_GongFa},
        {"技能", ItemType_Consumable, Consumable_Skill},   {"幼苗", ItemType_Other, Other_Seed},
        {"其他", ItemType_Consumable, Consumable_Other},
    };
    // A single shelf without types, as the daily goods are not filtered.
    static constexpr Shelf daily[] = {{"全部"}};
    static constexpr Shelf sell[] = {
        {"材料", ItemType_Mat},
        {"消耗品", ItemType_Consumable},
        {"其他", ItemType_Other},
    };
    if (view == View::Buy) return buy;
    if (view == View::Daily) return daily;
    return sell;
}

void ShopPage::OnOpen() {
    BindClose();
    SetTabs("content/tab", {"购买", "每日", "出售"}, [this](int index) {
        // The tab index is cast straight to a View, so the order of the titles above must match
        // the values of that enum.
        curSelect_ = static_cast<View>(index);
        ScrollToTop(ShopRows);
        ShowView();
    });
}

BasePage::Events ShopPage::GetNetEvents() {
    return {Regist(&ShopPage::McCsShopSellItem), Regist(&ShopPage::McCsShopBuyGoods)};
}

void ShopPage::ShowView() {
    std::vector<std::string> labels;
    for (const auto& shelf : ShelvesOf(curSelect_)) labels.push_back(shelf.label);
    const auto select = [this](int index) {
        curTabIndex_ = index;
        ScrollToTop(ShopRows);
        RefreshRows();
    };
    // The labels and the rows both depend on curSelect_, which is why the view is set before this
    // runs.
    SetTabs("content/content/tab", std::move(labels), select, curTabIndex_);
}

void ShopPage::RefreshRows() {
    const auto& shelf = ShelvesOf(curSelect_)[curTabIndex_];
    switch (curSelect_) {
        case View::Buy: return ShowCatalogue(shelf);
        case View::Daily: return ShowDailyGoods();
        case View::Sell: return ShowBelongings(shelf);
    }
}

void ShopPage::ShowCatalogue(const Shelf& shelf) {
    std::vector<const ItemInfoConfig*> items;
    for (const auto* goods : ConfigManager::GetConfigs<GoodsConfig>()) {
        // Goods whose id has no item config come back as null and are skipped. The rest must match
        // both types of the shelf: "丹方" takes consumables of the kind Consumable_DanFang and no
        // others.
        const auto* item = ConfigManager::GetConfig<ItemInfoConfig>(goods->Id);
        if (item && item->Type1 == shelf.type1 && item->Type2 == shelf.type2) items.push_back(item);
    }
    SetItemList(ShopRows, std::move(items), [this](const ItemInfoConfig* item, const Node& row) {
        ShowItemRow(*this, row, *item, false);
        SetTextContent(row / "txtCount", PriceTag(*item));
        SetButtonAction(row, [item] { Trade::BuyFromCatalogue(*item); });
    });
}

void ShopPage::ShowDailyGoods() {
    SetItemList(
        ShopRows, GoodsManager::GetAllGoods(), [this](const GoodsManager::Ptr& goods, const Node& row) {
            const auto& item = ConfigManager::Require<ItemInfoConfig>(goods->config_id());
            SetImageSprite(row / "icon", GameAsset::GetItemIcon(item.Icon));
            // The name also carries the size of the offer, so 5 pieces end in "*5", while txtCount
            // holds the price tag of the item.
            SetTextContentAndColor(
                row / "txtName", fmt::format("{0}*{1}", item.GetColorName(), goods->count()), Color::White());
            SetTextContent(row / "txtCount", PriceTag(item));
            SetButtonAction(row, [goods] { Trade::BuyDailyGoods(*goods); });
        });
}

void ShopPage::ShowBelongings(const Shelf& shelf) {
    // Filters by the first type alone; the shelves for selling leave the second one unset.
    auto stacks = BagManager::GetItemsByType1(shelf.type1);
    SetItemList(ShopRows, std::move(stacks), [this](const BagManager::Ptr& stack, const Node& row) {
        const auto& item = ConfigManager::Require<ItemInfoConfig>(stack->config_id());
        ShowItemRow(*this, row, item, false);
        SetTextContent(row / "txtCount", "数量:{0}", stack->count());
        SetButtonAction(row, [stack] { Trade::Sell(*stack); });
    });
}

void ShopPage::McCsShopBuyGoods(const CS_SHOP_BUY_GOODS_RSP& rsp) {
    // ReportRefusal returns true if the server said no, and the rows then stay as they are.
    if (ReportRefusal(rsp, "购买失败:")) return;
    CommonTip("购买成功");
    RefreshRows();
}

void ShopPage::McCsShopSellItem(const CS_SHOP_SELL_ITEM_RSP& rsp) {
    if (ReportRefusal(rsp, "出售失败:")) return;
    RefreshRows();
    // The sum comes from the server's reply and is not worked out here from the price.
    CommonTip(fmt::format("出售成功,获取灵石:{}", rsp.ls_count()));
}
