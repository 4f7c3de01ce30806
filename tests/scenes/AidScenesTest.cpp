/*
 * Plays through small helper scenes with key presses and taps, then judges them by the log text
 * they show on screen. The two advert tests share a helper that sits through the placeholder
 * advert before the reward is looked for.
 */
#include "support/scenes/SceneFixture.h"

namespace {

using testing::ContainsRegex, testing::HasSubstr, testing::Not;

class AidScenesTest : public SceneFixture {
protected:
    void WatchAdvert() {
        ASSERT_TRUE(IsShown("AdvertPlaceholder"));
        // Gives up after 60 waits of one second, so an advert that never closes cannot hang the
        // test.
        for (int second = 0; second < 60 && IsShown("AdvertPlaceholder"); ++second) Wait(1);
        // Leaves time for the reward to be reported after the advert has closed.
        Wait(0.1);
    }
};

TEST_F(AidScenesTest, TheAdvertLoaderShowsAnAdvertOnItsKey) {
    Open("RewardAdMono");
    Press('L');
    Wait(1);
    WatchAdvert();
    EXPECT_THAT(ShownLog(), HasSubstr("Rewarded ad rewarded the user."));
}

TEST_F(AidScenesTest, TheAdvertButtonReportsTheReward) {
    Open("RewardAdTest");
    Wait(1);
    Tap("RewardAdTest", 0.1f, 0.05f);
    WatchAdvert();
    EXPECT_THAT(ShownLog(), HasSubstr("播放激励广告:True"));
}

TEST_F(AidScenesTest, OnlyTheNameWithoutItsExtensionFindsAnAsset) {
    Open("ResTest");
    EXPECT_THAT(ShownLog(), HasSubstr("test.json:\ntest:{"));
}

TEST_F(AidScenesTest, TheStoreTestAddsARoleAtEachStart) {
    Open("DataManagerTest");
    Restart();
    Press('R');
    // Two role lines in a row: the first start's role was stored, and the restart added another.
    EXPECT_THAT(ShownLog(), ContainsRegex("(角色:test1 guid:[0-9]+\n){2}"));
}

TEST_F(AidScenesTest, ThePointerProbeIgnoresClicksOnItsPanel) {
    Open("PointerProbe");
    Tap("PointerProbe/txtKeys");
    // Has to be checked before the second tap, which does write such a line.
    EXPECT_THAT(ShownLog(), Not(HasSubstr("点击:")));
    Tap("PointerProbe");
    EXPECT_THAT(ShownLog(), HasSubstr("点击:(540, 960)"));
}

}  // namespace
