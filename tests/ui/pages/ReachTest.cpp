/*
 * Walks from the main page through a set of routes and checks on each page reached that no control
 * is covered at the point where a press would land. Each route starts from the main page, so the
 * pages it opened are closed again by tapping their masks before the next one begins.
 */
#include "support/game/bot/SampleSave.h"
#include "support/screen/ScreenFixture.h"
#include "ui/framework/UIManager.h"

using testing::IsEmpty;

namespace {

class ReachTest : public ScreenFixture {
protected:
    ReachTest() { Bot::WriteSampleSave(environment, clock, Bot::MidGame); }
};

TEST_F(ReachTest, EveryControlTakesAPressAtItsCentre) {
    // Taps from the hub, each on the page that the one before has led to.
    const std::vector<std::string> routes[] = {
        {"top/safeArea/right/btnSet"},
        {"bottom/btnRole", "content/tabs/1", "content/tabs/2", "content/tabs/3"},
        {"bottom/btnRole", "content/context/attr/exp/curExp/btnUp"},
        {"bottom/btnRole", "content/context/attr/exp/extendExp/btnReceive", "content/list/items/0"},
        {"bottom/btnBag", "content/items/0"},
        {"bottom/btnEquip", "content/context/list/0"},
        {"bottom/btnLife", "content/list/btnAlchemy"},
        {"bottom/btnLife", "content/list/btnPlant"},
        {"bottom/btnLife", "content/list/btnForging"},
        {"bottom/btnLife", "content/list/btnBattle"},
        {"bottom/btnLife", "content/list/btnPet", "content/context/list/0"},
        {"bottom/btnBattle", "content/list/4"},
        {"content/btns/btnMap", "content/context/list/0"},
        {"content/btns/btnTower", "content/title/btnHelp"},
        {"content/btns/btnShop"},
        {"content/btns/btnMall"},
    };
    LogIn();
    // The main page has to be clear while nothing lies over it, or the opposite check below would
    // prove nothing.
    EXPECT_THAT(robot().CoveredControls("MainPage2"), IsEmpty());
    for (const auto& route : routes) {
        for (const auto& step : route) {
            Tap(Pages().back() + "/" + step);
            EXPECT_THAT(robot().CoveredControls(Pages().back()), IsEmpty());
        }
        // The counter-check: with a page open, the bag button beneath must count as covered. A
        // robot that never reported anything would pass the other expectations but fail here.
        EXPECT_THAT(robot().CoveredControls("MainPage2"), testing::Contains("MainPage2/bottom/btnBag"));
        while (UIManager::GetCurPage()) Tap(Pages().back() + "/mask");
    }
}

}  // namespace
