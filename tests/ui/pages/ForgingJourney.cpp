/*
 * Plays through the forge: choosing materials from the bag, reading the forecast, and forging with
 * success, failure or a refusal. The fixture looks up one material and the power limit of the
 * first forging level, and the tests work out their amounts from these two instead of fixed
 * numbers. Helpers open the page, add one unit of the material and read a row of the forecast.
 */
#include "config/ConfigManager.h"
#include "support/screen/ScreenFixture.h"

namespace {

class ForgingJourney : public ScreenFixture {
protected:
    const std::string slots = "ForgingPage/content/mat/list";
    const std::string forge = "ForgingPage/content/btnForge";
    const ItemInfoConfig* material = nullptr;
    int limit = 0;

    /// Picks the first of the materials, which no drop can come before in the list.
    void SetUp() override {
        ScreenFixture::SetUp();
        CreateRole();
        for (const auto* item : ConfigManager::GetConfigs<ItemInfoConfig>()) {
            // Keeps the lowest Id whatever the order of the table; the null check lets the first
            // material in.
            if (item->IsForgeMat == 1 && (!material || item->Id < material->Id)) material = item;
        }
        limit = ConfigManager::GetForgeValue(1, 1);
        // The first test chooses two units and expects them to fit under the limit.
        ASSERT_LE(2 * material->GetForgeValue(), limit);
    }

    void OpenForge() {
        Tap("MainPage2/bottom/btnLife");
        Tap("LifePage/content/list/btnForging");
    }

    void ChooseMaterial() {
        // The last slot is the empty one that opens the list of materials, so its index grows with
        // the choice: 0 at first, 1 after one unit.
        Tap(fmt::format("{}/{}", slots, RowCount(slots) - 1));
        Tap("CommonListPage/content/list/items/0");
    }

    std::string Forecast(int row) {
        return Text(fmt::format("ForgingPage/content/result/listContent/{}/lblName/txtValue", row));
    }
};

TEST_F(ForgingJourney, MaterialsAreChosenAsOftenAsTheBagHoldsThem) {
    Give(material->Id, 2);
    OpenForge();
    Shot("forge-empty");
    EXPECT_EQ(Forecast(0), "70%");
    Tap(forge);
    EXPECT_EQ(Tip(), "材料最少有一个");

    // Two are held, so the third choice is the one that is refused.
    for (int tries = 0; tries < 3; ++tries) ChooseMaterial();
    EXPECT_EQ(Tip(), "该道具已经使用完了");
    EXPECT_EQ(Text("CommonListPage/content/list/items/0/txtCount"),
              fmt::format("2/2 灵力:{}", material->GetForgeValue()));
    Shot("forge-materials");
    Tap("CommonListPage/content/list/btnClose");
    EXPECT_EQ(Forecast(1), fmt::format("{}/{}", 2 * material->GetForgeValue(), limit));
    EXPECT_EQ(Forecast(3), material->GetAttrsString());

    // A tap on a filled slot takes that unit back: of two units and the empty slot, two rows
    // remain.
    Tap(slots + "/0");
    EXPECT_EQ(RowCount(slots), 2);
    EXPECT_EQ(Text(slots + "/0/txtName"), material->Name);
}

TEST_F(ForgingJourney, PowerAboveTheLimitBlocksTheForge) {
    // The most units that stay within the limit: with a limit of 100 and a value of 30 it would be
    // 3, and the fourth would bring 120.
    const int fitting = limit / material->GetForgeValue();
    Give(material->Id, fitting + 1);
    OpenForge();
    // Runs once more than what fits, to go over the limit by a single unit.
    for (int unit = 0; unit <= fitting; ++unit) ChooseMaterial();
    Shot("forge-over");
    Tap(forge);
    EXPECT_EQ(Tip(), "灵力值超出当前炼器等级上限");

    // Taking one unit back is enough to let the same tap start the forging.
    Tap(slots + "/0");
    Tap(forge);
    EXPECT_EQ(Pages().back(), "ProgressPage");
    Wait(1.1);
    EXPECT_EQ(RowCount(slots), fitting + 1) << "the choice stays while any of the material is left";
}

TEST_F(ForgingJourney, AForgedPieceIsShownAndSaved) {
    OpenForge();
    // Forging may fail, so it is repeated until the card of the new piece opens, 30 times at most.
    // One unit is given and used up in each round.
    for (int attempt = 0; attempt < 30 && Pages().back() != "EquipInfoPage"; ++attempt) {
        Give(material->Id, 1);
        ChooseMaterial();
        Tap(forge);
        Wait(1.1);
        ASSERT_EQ(Tip(), Pages().back() == "EquipInfoPage" ? "锻造成功" : "锻造失败");
        ASSERT_EQ(RowCount(slots), 1) << "a material that is used up leaves its slot";
    }
    const auto name = Text("EquipInfoPage/content/equip/top/txtName");
    Tap("EquipInfoPage/mask");
    // Read after the forging, so that the level and experience compared are those it left behind.
    const auto track = gameData().GetLevelData(LevelType::Forging);
    const auto& level = ConfigManager::Require<ForgingInfoConfig>(track->lv);
    EXPECT_EQ(Text("ForgingPage/content/txtLevel"),
              fmt::format("{}:{}/{}", level.Name, track->exp, level.UpExp));

    Restart();
    LogIn();
    Tap("MainPage2/bottom/btnEquip");
    EXPECT_EQ(Text("EquipPage/content/context/list/0/txtName"), name);
}

TEST_F(ForgingJourney, ARefusalKeepsTheChoiceAndTheTopLevelSaysSo) {
    const auto* top = ConfigManager::GetConfigs<ForgingInfoConfig>().back();
    SetLevel(LevelType::Forging, top->Id);
    Give(material->Id, 2);
    OpenForge();
    EXPECT_EQ(Text("ForgingPage/content/txtLevel"), top->Name + "(已达当前版本最大等级)");

    ChooseMaterial();
    ChooseMaterial();
    // Lowers the count to one while two are chosen, since Give sets what is held. The forge then
    // has to refuse, and both units stay chosen beside the empty slot.
    Give(material->Id, 1);
    Tap(forge);
    Wait(1.1);
    EXPECT_EQ(Tip(), "锻造失败:-3");
    EXPECT_EQ(RowCount(slots), 3);
}

}  // namespace
