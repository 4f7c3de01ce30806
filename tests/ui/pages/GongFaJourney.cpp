/*
 * Plays through the methods a role has learned: the name of each stage of progress, the list, the
 * card with its equip button, and an unfinished page. Methods are put into the game data with a
 * chosen experience and way of wearing, and the pages are then tapped and read. The stage names
 * are checked without a screen, as they need nothing but two numbers.
 */
#include "support/screen/ScreenFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/gongfa/GongFaInfoPage.h"
#include "ui/pages/gongfa/GongFaPage1.h"
#include "ui/pages/gongfa/GongFaProgress.h"

using GameLogic::DB_GongFa;

namespace {

class GongFaJourney : public ScreenFixture {
protected:
    const std::string card = "GongFaInfoPage/content/common/";

    void SetUp() override {
        ScreenFixture::SetUp();
        CreateRole();
    }

    static void Learn(int id, std::uint32_t exp, GongFaEquipType type = GongFaEquipType::UnEquip) {
        DB_GongFa gongFa(role().guid, id);
        gongFa.exp = exp;
        gongFa.equip_type = type;
        gameData().Add(std::move(gongFa));
    }
};

// Each stage takes in its lower bound and ends just below the next: 19 of 100 is still the second
// stage and 20 the third. The last one needs the full amount. A full amount of 0 counts as not
// begun, whatever the experience.
TEST(GongFaStages, EachBeginsAtItsBound) {
    const std::tuple<std::uint32_t, int, const char*> cases[] = {
        {0, 100, "尚未修炼"},   {19, 100, "略知一二"}, {20, 100, "修炼小成"},
        {40, 100, "渐入佳境"},  {60, 100, "修炼大成"}, {80, 100, "融会贯通"},
        {100, 100, "修炼圆满"}, {0, 0, "尚未修炼"},    {5, 0, "尚未修炼"},
    };
    for (const auto& [exp, full, stage] : cases) {
        EXPECT_EQ(GetCurExpState(GetGongFaProgress(exp, full)), stage) << exp << " of " << full;
    }
    // Progress stops at 1, even with 250 of 100.
    EXPECT_EQ(GetGongFaProgress(250, 100), 1);
}

TEST_F(GongFaJourney, AMethodShowsItsProgressAndIsEquippedForGood) {
    const auto& config = ConfigManager::Require<GongFaInfoConfig>(1);
    // Rounds up, so that an odd total does not fall just short of half: 101 gives 51, where 50
    // would show as 49%.
    Learn(1, (config.GetExp() + 1) / 2);
    Tap("MainPage2/bottom/btnGongFa");
    EXPECT_EQ(Text("GongFaPage/content/items/0/txtName"), config.Name + " (50%)");
    EXPECT_EQ(Text("GongFaPage/content/items/0/txtState"), "");

    Tap("GongFaPage/content/items/0");
    EXPECT_EQ(Text(card + "base/3/lblName/txtValue"), "渐入佳境[50%]");
    const auto entries = config.GetGameBattleAttr().GetEntries();
    // The card leaves out attributes without a base value, so its first row is the first entry
    // that has one.
    const auto [type, full] =
        *std::ranges::find_if(entries, [](const auto& entry) { return entry.second.BaseValue != 0; });
    EXPECT_EQ(Text(card + "attrs/0/lblName"), ConfigManager::GetAttrName(type));
    // At half progress the method gives half of its full value, rounded down.
    EXPECT_EQ(Text(card + "attrs/0/lblName/txtValue"),
              fmt::format("{}/{}", full.BaseValue / 2, full.BaseValue));
    Shot("gongfa-card");

    Tap(card + "btns/0");
    EXPECT_EQ(Tip(), "成功装备");
    EXPECT_EQ(Text(card + "btns/0"), "卸下");
    Tap(card + "title/btnClose");
    EXPECT_EQ(Text("GongFaPage/content/items/0/txtState"), "已装备");
    Shot("gongfa-list");

    // The button may not just change the page: the way of wearing has to be in the save, and a
    // method equipped here is stored as Less.
    Restart();
    LogIn();
    const auto saved = gameData().Find<DB_GongFa>([](const DB_GongFa& held) { return held.config_id == 1; });
    EXPECT_EQ(saved->equip_type, GongFaEquipType::Less);
}

TEST_F(GongFaJourney, FullSlotsRefuseAndAMainMethodComesOff) {
    const int slots = gameData().GetRealmLimits().GongfaCount;
    // Takes up all the places the realm allows, so one more has to be refused.
    for (int id = 1; id <= slots; ++id) Learn(id, 0, GongFaEquipType::Less);
    Tap("MainPage2/bottom/btnGongFa");
    // The row after the worn ones, whose button goes on offering to equip once the tap is refused.
    Tap(fmt::format("GongFaPage/content/items/{}", slots));
    Tap(card + "btns/0");
    EXPECT_EQ(Tip(), "功法穿戴已达最大上限");
    EXPECT_EQ(Text(card + "btns/0"), "装备");

    // A main method is opened directly on the other info page, which has the same card under its
    // own name; that is why the usual path is not used here.
    Learn(slots + 1, 0, GongFaEquipType::Main);
    UIManager::OpenTipPage<ClanInfoPage>(GongFaManager::GetDataByConfigId(slots + 1));
    Tap("ClanInfoPage/content/common/btns/0");
    EXPECT_EQ(Tip(), "成功卸下");
    EXPECT_EQ(Text("ClanInfoPage/content/common/btns/0"), "装备");
}

TEST_F(GongFaJourney, TheUnfinishedSheetNamesTheFirstMethod) {
    UIManager::OpenPage<GongFaPage1>();
    EXPECT_EQ(Text("GongFaPage1/content/name/txtName"), ConfigManager::Require<GongFaInfoConfig>(1).Name);
    EXPECT_TRUE(IsShown("GongFaPage1/content/base/list/txtCurExp/txtValue"));
    Shot("gongfa-unfinished");
    Tap("GongFaPage1/content/btnClose");
    EXPECT_EQ(Pages().back(), "MainPage2");
}

}  // namespace
