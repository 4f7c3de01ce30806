#pragma once

#include <span>

#include "ui/framework/BasePage.h"

/// The market: an unlimited catalogue, the day's goods, and the sale of the player's own items.
class ShopPage : public NormalPage {
    enum class View { Buy, Daily, Sell };

    /// A sub-tab, and the category of the items under it.
    struct Shelf {
        const char* label;
        int type1 = -1;
        int type2 = -1;
    };

    static std::span<const Shelf> ShelvesOf(View view);

    void OnOpen() override;
    Events GetNetEvents() override;

    void ShowView();
    void RefreshRows();
    void ShowCatalogue(const Shelf& shelf);
    void ShowDailyGoods();
    void ShowBelongings(const Shelf& shelf);

    void McCsShopBuyGoods(const GameProtocol::CS_SHOP_BUY_GOODS_RSP& rsp);
    void McCsShopSellItem(const GameProtocol::CS_SHOP_SELL_ITEM_RSP& rsp);

    View curSelect_ = View::Buy;
    /// One position serves all three views, and is still there when the player comes straight back.
    int curTabIndex_ = 0;
};
