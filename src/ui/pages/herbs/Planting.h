#pragma once

#include "ui/framework/BasePage.h"

/// What the herb field and the popup of one plot share.
namespace Planting {

/// 0 once the herb is ripe.
int SecondsLeft(const GameProtocol::PB_PLANT& plant);

/// Fills a list of `page` with the seedlings in the bag. `choose` hears the item id of a tapped one.
void ShowSeedlings(BasePage& page, const Node& list, std::function<void(std::uint32_t)> choose);

void Collect(std::uint32_t plotIndex);

}  // namespace Planting
