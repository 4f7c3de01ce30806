/*
 * Holds the steps that both herb pages need: the time to ripeness, the list of seedlings and the
 * request to collect. Sowing is left to the caller, since one page sows a single plot and the
 * other all of them.
 */
#include "ui/pages/herbs/Planting.h"

#include "client/Mirrors.h"
#include "core/maths/Numeric.h"
#include "core/time/TimeTool.h"
#include "protocol/codes/ShortNames.h"

namespace Planting {

int SecondsLeft(const PB_PLANT& plant) {
    const auto now = TimeTool::GetCurTime();
    // Comparing first keeps the difference from going below zero. With a harvest at 1090, a clock
    // at 1000 gives 90, and one at 1090 or later gives 0.
    return now < plant.collection_time() ? Numeric::Saturate<int>(plant.collection_time() - now) : 0;
}

void ShowSeedlings(BasePage& page, const Node& list, std::function<void(std::uint32_t)> choose) {
    auto seedlings = BagManager::GetItemsByType(GameConst::ItemType_Other, GameConst::Other_Seed);
    page.SetItemList(list, std::move(seedlings),
                     [&page, choose](const BagManager::Ptr& stack, const Node& row) {
                         const auto id = stack->config_id();
                         // The item id of a seedling is also the key of its herb, so the same
                         // number serves the bag, the config and the request.
                         const auto& herb = ConfigManager::Require<PlantInfoConfig>(id);
                         page.SetTextContentAndColor(row / "txtName", herb.Name, GameColor::White);
                         page.SetTextContent(row / "txtCount", stack->count());
                         page.SetButtonAction(row, [choose, id] { choose(id); });
                     });
}

void Collect(std::uint32_t plotIndex) {
    CS_COLLECT_PLANT_REQ req;
    req.set_index(plotIndex);
    BasePage::send().COLLECT_PLANT(req);
}

}  // namespace Planting
