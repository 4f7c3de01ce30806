#pragma once

#include "config/tables/ItemInfoConfig.h"
#include "protocol/GameProtocol.pb.h"

/// The dialogs that ask for a count and then send a purchase or a sale. The reply goes to the page under
/// them.
namespace Trade {

void BuyFromCatalogue(const ItemInfoConfig& item);
void BuyDailyGoods(const GameProtocol::PB_GOODS& goods);
void Sell(const GameProtocol::PB_ITEM& stack);

}  // namespace Trade
