/*
 * Brews pills on the alchemy page, with a recipe whose needs, rewards and success rate each test
 * sets for itself. The recipe is changed before the role is made and the page opened, and the bag
 * holds known amounts, so every count can be worked out beforehand. A brew passes through a
 * progress page and a reward page, which has to be closed before the next step on the alchemy
 * page.
 */
#include "support/screen/ItemsFixture.h"

using testing::ElementsAre;

namespace {

class AlchemyJourney : public ItemsFixture {
protected:
    static constexpr int Pill = 2011001;
    static constexpr const char* Mats = "AlchemyPage/content/info/mats";
    static constexpr const char* MakeOne = "AlchemyPage/content/info/bottom/btnMake";
    static constexpr const char* MakeBatch = "AlchemyPage/content/info/bottom/btnMultiMake";
    static constexpr const char* Attempts = "CommonNumPage/content/shop1/bottom/input";

    /// The first recipe is learned, and makes two pills from things that no idle battle drops.
    void OpenAlchemy(int firstNeed, int rate) {
        auto& recipe = Tune<AlchemyFormulaConfig>(ConfigManager::GetAlchemyFormulaConfigs(1).at(0)->Id);
        // Materials are an item and the number needed; rewards are an item with its least and
        // greatest number. The herb's negative minimum is there to show that the page gives it as
        // 0.
        recipe.MatArray = fmt::format("{},{}|{},1", Seedling, firstNeed, OtherSeedling);
        recipe.Reward = fmt::format("{},2,2|{},-3,0", Pill, Herb);
        recipe.BaseRate = rate;
        recipe.Exp = 7;
        // Run again after the fields have changed, so that what the row works out on loading fits
        // the new values.
        recipe.OnLoad();

        CreateRole();
        EmptyTheBag();
        gameData().Add(GameLogic::DB_DanFang(role().guid, recipe.Id));
        Give(Seedling, 13);
        Give(OtherSeedling, 5);
        Tap("MainPage2/bottom/btnLife");
        Tap("LifePage/content/list/btnAlchemy");
    }

    // Expects a brew to have just been started, and closes the reward page at the end so that the
    // alchemy page is on top again.
    void AwaitBrew(const std::string& tip) {
        EXPECT_EQ(Pages().back(), "ProgressPage");
        Wait(1.1);
        EXPECT_EQ(Tip(), tip);
        Shot("alchemy-reward");
        Tap("RewardInfoPage/content/title/btnClose");
    }
};

TEST_F(AlchemyJourney, PillsAreMadeUntilTheScarcestMaterialRunsOut) {
    // A rate above the full scale makes every attempt succeed, so the numbers below don't depend
    // on chance.
    OpenAlchemy(3, RateScale + 1);
    EXPECT_THAT(Column(Mats, "txtCount"), ElementsAre("13/3", "5/1"));
    EXPECT_THAT(Column("AlchemyPage/content/info/rewards", "txtCount"), ElementsAre("2-2", "0-0"));
    Shot("alchemy");

    Tap(MakeOne);
    AwaitBrew("炼制成功");
    EXPECT_THAT(Column(Mats, "txtCount"), ElementsAre("10/3", "4/1"));

    Tap(MakeBatch);
    // After one brew, 10 seedlings at 3 each allow 3 attempts and the other material allows 4, so
    // the 9 typed in is lowered to 3.
    Type(Attempts, "9");
    EXPECT_EQ(Text("CommonNumPage/content/shop1/listContent/0"), "炼制数量:3");
    Tap("CommonNumPage/content/shop1/bottom/btnConfirm");
    AwaitBrew("炼制成功");
    const auto& level = ConfigManager::Require<AlchemyInfoConfig>(1);
    // One attempt and then three, at 7 experience each, make 28.
    EXPECT_EQ(Text("AlchemyPage/content/txtLevel"), fmt::format("{}:28/{}", level.Name, level.UpExp));

    // One of each material is left, and the first needs 3, so both buttons refuse without opening
    // another page.
    for (const auto* button : {MakeOne, MakeBatch}) {
        Tap(button);
        EXPECT_EQ(Tip(), "材料不足");
        EXPECT_EQ(Pages().back(), "AlchemyPage");
    }
    RestartAndLogIn();
    // Four attempts of two pills each, read after a restart to show that they were saved.
    EXPECT_EQ(Held(Pill), 8);
}

TEST_F(AlchemyJourney, AFailedAttemptStillTeachesAndAZeroNeedAllowsNoBatch) {
    // Nothing needed of the first material, and a rate of 0 so that the attempt fails.
    OpenAlchemy(0, 0);
    Tap(MakeOne);
    AwaitBrew("炼制失败");
    EXPECT_EQ(LevelManager::GetExp(LevelType::Alchemy), 7);

    // A need of 0 gives no number of attempts to divide out. The batch is held at 0 even though
    // some of the other material is left.
    Tap(MakeBatch);
    EXPECT_EQ(Text(Attempts), "0");
}

TEST_F(AlchemyJourney, AnUnlearnedRecipeCanOnlyBeLookedAt) {
    OpenAlchemy(1, 5000);
    EXPECT_FALSE(IsShown("AlchemyPage/content/info/unLearn"));
    Tap("AlchemyPage/content/dropdown");
    Shot("alchemy-tiers");
    Tap("AlchemyPage/content/dropdown/1");
    // The third recipe of the second tier, the same one that is looked up by index below. Just one
    // recipe of the first tier was learned, so this one shows its notice and no brewing button.
    Tap("AlchemyPage/content/formulas/2");
    EXPECT_TRUE(IsShown("AlchemyPage/content/info/unLearn"));
    EXPECT_FALSE(IsShown(MakeOne));
    Shot("alchemy-unlearned");

    const auto& material = Item(ConfigManager::GetAlchemyFormulaConfigs(2).at(2)->GetMats().at(0).itemId);
    Tap(RowNamed(Mats, material.Name));
    EXPECT_EQ(Text("PreItemInfoPage/content/common/listContent/0/lblName/txtValue"), material.Name);
    Shot("alchemy-material");
}

}  // namespace
