/*
 * Declares a buy and a sell request; buying splits into a catalogue path and a daily stock path
 * with one payment step.
 */
#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Buying and selling for spirit stones.
class ShopHandle final : public BaseHandle {
    void BindEvent() override;

    GameProtocol::CS_SHOP_BUY_GOODS_RSP SHOP_BUY_GOODS(const GameProtocol::CS_SHOP_BUY_GOODS_REQ& req);
    GameProtocol::CS_SHOP_SELL_ITEM_RSP SHOP_SELL_ITEM(const GameProtocol::CS_SHOP_SELL_ITEM_REQ& req);

    GameProtocol::CS_SHOP_BUY_GOODS_RSP BuyFromCatalogue(const GameProtocol::CS_SHOP_BUY_GOODS_REQ& req);
    GameProtocol::CS_SHOP_BUY_GOODS_RSP BuyDailyGoods(const GameProtocol::CS_SHOP_BUY_GOODS_REQ& req);
    // Makes no check of its own, so the caller compares the balance with the cost first.
    void Buy(const ItemInfoConfig& item, std::uint32_t count);
};

}  // namespace GameLogic
