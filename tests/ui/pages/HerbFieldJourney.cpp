/*
 * Plays through the herb field: sowing single plots or all free ones, watching the countdown,
 * hurrying, digging up and collecting. The fixture sets how long a seedling grows and how many
 * seconds the role may skip, and gives three seedlings. Game time is moved on by waiting, while
 * the plots are read from the screen and at the end from the saved data.
 */
#include "engine/view/Controls.h"
#include "support/screen/ItemsFixture.h"

using testing::ElementsAre;

namespace {

class HerbFieldJourney : public ItemsFixture {
protected:
    static constexpr const char* Pool = "PlantPage/content/txtAddTime/txtValue";
    static constexpr const char* Rewards = "RewardInfoPage/content/rewards";
    static constexpr const char* CloseRewards = "RewardInfoPage/content/title/btnClose";
    static constexpr const char* SpeedUp = "PlantInfoPage/content/operation/btnAddSpeed";

    static std::string Plot(int index, std::string_view child = {}) {
        // A child is given with its leading slash, as in "/txtTime"; without one this is the path
        // of the plot itself, for tapping.
        return fmt::format("PlantPage/content/plants/{}{}", index, child);
    }

    /// With three seedlings that take `growthTime` seconds.
    void OpenField(int growthTime, std::uint32_t pool) {
        Tune<PlantInfoConfig>(Seedling).GrowthTime = growthTime;
        CreateRole();
        // Clears what a new role brings, so that the seedling is the first row on offer and the
        // count of herbs starts from nothing.
        EmptyTheBag();
        Give(Seedling, 3);
        SetRoleField(&GameLogic::DB_Role::plant_add_time, pool);
        Tap("MainPage2/bottom/btnLife");
        Tap("LifePage/content/list/btnPlant");
    }

    void Sow(int plot) {
        Tap(Plot(plot));
        Shot("field-seedlings");
        Tap("PlantInfoPage/content/list/items/0");
    }
};

TEST_F(HerbFieldJourney, HerbsRipenOnScreenAndAreCollected) {
    OpenField(3, 0);
    EXPECT_EQ(RowCount("PlantPage/content/plants"), 6);
    Sow(1);
    // Sows the two seedlings left into the first free plots, 0 and 2, around the one taken; plot 3
    // stays blank.
    Tap("PlantPage/content/funcs/btnCreate");
    EXPECT_THAT(Column("CommonListPage/content/list/items", "txtCount"), ElementsAre("2"));
    Shot("field-sow-all");
    Tap("CommonListPage/content/list/items/0");
    EXPECT_EQ(Pages().back(), "PlantPage");
    EXPECT_EQ(Text(Plot(2, "/txtName")), ConfigManager::Require<PlantInfoConfig>(Seedling).Name);
    EXPECT_TRUE(IsShown(Plot(3, "/lblBlank")));

    Wait(1.1);
    // After 1.1 of the 3 seconds the rest is shown rounded up.
    EXPECT_EQ(Text(Plot(0, "/txtTime")), "2秒");
    Wait(2);
    EXPECT_EQ(Text(Plot(0, "/txtTime")), "已成熟");
    Tap(Plot(0));
    // The bag held no herbs before, so what is held now must be just what the reward shows.
    EXPECT_EQ(Text(RowNamed(Rewards, Item(Herb).Name) + "/txtCount"), fmt::format("x{}", Held(Herb)));
    Tap(CloseRewards);
    EXPECT_TRUE(IsShown(Plot(0, "/lblBlank")));

    Tap("PlantPage/content/funcs/btnCollect");
    // Plots 1 and 2 are still ripe, and each has its own reward row.
    EXPECT_EQ(RowCount(Rewards), 2);
    Tap(CloseRewards);
    EXPECT_TRUE(IsShown(Plot(2, "/lblBlank")));
}

TEST_F(HerbFieldJourney, SeedlingsDoNotTakeTheColoursOfTheListBefore) {
    OpenField(3, 0);
    // Opens the list anew at each call and returns the name in its first row.
    const auto firstName = [this] {
        Tap("PlantPage/content/funcs/btnCreate");
        return Find("CommonListPage/content/list/items/0/txtName")->GetComponent<Engine::Text>();
    };
    // Stands for a list that coloured its names. The page is closed and opened again, and a row
    // that is used once more has to come back white.
    firstName()->SetColor({1, 0, 0, 1});
    Tap("CommonListPage/mask");
    EXPECT_EQ(firstName()->GetColor(), Engine::Color::White());
}

TEST_F(HerbFieldJourney, AGrowingHerbCanBeHurriedOrDugUp) {
    OpenField(90, 100);
    for (const int plot : {0, 1, 4}) Sow(plot);
    EXPECT_EQ(Text(Plot(4, "/txtTime")), "1分30秒");

    Tap(Plot(0));
    EXPECT_FALSE(IsShown("PlantInfoPage/content/operation/btnCollect"));
    Shot("field-plot");
    Tap(SpeedUp);
    // Hurrying the first herb takes its full 90 seconds out of the pool of 100.
    EXPECT_EQ(Text(Pool), "10秒");
    Shot("field");
    // The countdown that ran on this row must not write over the ripe herb.
    Wait(1.1);
    EXPECT_EQ(Text(Plot(0, "/txtTime")), "已成熟");

    Tap(Plot(1));
    // Takes the last 10 seconds, which is not enough to ripen the herb, so the next try is
    // refused.
    Tap(SpeedUp);
    Tap(Plot(1));
    Tap(SpeedUp);
    EXPECT_EQ(Tip(), "当前加速时间已经不足,请耐心等待成熟");
    Tap("PlantInfoPage/content/operation/btnDelete");
    EXPECT_TRUE(IsShown(Plot(1, "/lblBlank")));

    // Nor does a countdown outlive the page, which the pool destroys meanwhile.
    Tap("PlantPage/content/title/btnClose");
    Wait(25);
    RestartAndLogIn();
    // The plot that was dug up stays empty after loading, while the untouched one keeps its herb.
    EXPECT_EQ(PlantManager::GetPlant(1), nullptr);
    EXPECT_NE(PlantManager::GetPlant(4), nullptr);
    EXPECT_EQ(role().plant_add_time, 0u);
}

}  // namespace
