/*
 * Opens the bag with a known set of items and uses them through the item popup, checking the
 * buttons offered, the tips, the page stack and what is left. A use can close the popup, keep it
 * open with fresh numbers or lead to another page, and the next step of a test relies on which of
 * these happened. Errors from refused uses are taken from the log where they are expected.
 */
#include "support/screen/ItemsFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class BagJourney : public ItemsFixture {
protected:
    static constexpr int ExpPill = 2011001;
    static constexpr int RecipeScroll = 2020001;
    static constexpr int Egg = 2051001;
    static constexpr const char* Items = "BagPage/content/items";
    static constexpr const char* Buttons = "ItemInfoPage/content/common/btns";
    static constexpr const char* UseOne = "ItemInfoPage/content/common/btns/0";
    static constexpr const char* UseAll = "ItemInfoPage/content/common/btns/1";

    // The bag is emptied first, so the rows on the page are exactly the items given here, each
    // with the same count.
    void OpenBagOf(std::initializer_list<int> items, std::uint32_t count) {
        CreateRole();
        EmptyTheBag();
        for (const int item : items) Give(item, count);
        Tap("MainPage2/bottom/btnBag");
    }
    void OpenItem(int id) { Tap(RowNamed(Items, Item(id).Name)); }
    void CloseItem() { Tap("ItemInfoPage/content/common/title/btnClose"); }
};

TEST_F(BagJourney, TabsSortTheStacksAndAScrollTeachesItsRecipe) {
    OpenBagOf({Seedling, RecipeScroll, Herb}, 2);
    // The order is the bag's own: the seedling was given first but is listed last.
    EXPECT_THAT(Column(Items, "txtName"),
                ElementsAre(Item(Herb).Name, Item(RecipeScroll).Name, Item(Seedling).Name));
    Shot("bag");
    Tap("BagPage/content/title/btnHelp");
    EXPECT_EQ(Pages().back(), "HelpPage");
    Shot("bag-help");
    Tap("HelpPage/mask");

    // The scroll's tab comes last because the next steps use the scroll from the list that is then
    // showing.
    for (const auto& [tab, item] : {std::pair(1, Herb), {3, Seedling}, {2, RecipeScroll}}) {
        Tap(fmt::format("BagPage/content/tabs/{}", tab));
        EXPECT_THAT(Column(Items, "txtName"), ElementsAre(Item(item).Name));
    }

    OpenItem(RecipeScroll);
    Tap(UseOne);
    EXPECT_EQ(Tip(), "使用成功");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "BagPage"));
    // One of the two scrolls is used up and the popup has closed itself. The remaining one now
    // bears the mark for a learned recipe.
    EXPECT_THAT(Column(Items, "txtName"), ElementsAre(Item(RecipeScroll).Name + "(已学会)"));
    EXPECT_THAT(Column(Items, "txtCount"), ElementsAre("1"));

    const int recipe = Item(RecipeScroll).TryGetDanFangId().value();
    RestartAndLogIn();
    EXPECT_TRUE(DanfangManager::IsExist(recipe));
    EXPECT_EQ(Held(RecipeScroll), 1);
}

TEST_F(BagJourney, EachKindOfItemOffersItsOwnButtons) {
    constexpr int breakthroughPill = 2012001;
    constexpr int latePill = 2011003;
    OpenBagOf({Herb, RecipeScroll, Egg, breakthroughPill, latePill}, 2);

    OpenItem(Herb);
    EXPECT_THAT(Column(Buttons, "Text"), IsEmpty());
    Shot("bag-material");
    CloseItem();

    OpenItem(RecipeScroll);
    EXPECT_THAT(Column(Buttons, "Text"), ElementsAre("使用"));
    CloseItem();

    // A pill whose condition isn't met still has its buttons. The refusal uses up nothing and
    // leaves the popup open, so it has to be closed here.
    OpenItem(latePill);
    Tap(UseAll);
    EXPECT_EQ(Tip(), "不满足使用条件");
    EXPECT_EQ(Held(latePill), 2);
    Shot("bag-pill");
    CloseItem();

    // Using up the whole stack closes the popup, so the next item can be opened straight away.
    OpenItem(Egg);
    Tap(UseAll);
    EXPECT_EQ(Held(Egg), 0);

    // Goes last because it opens another page on top of the popup instead of closing it.
    OpenItem(breakthroughPill);
    Tap(UseOne);
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "BagPage", "ItemInfoPage", "UpPage"));
}

TEST_F(BagJourney, PetItemsLeadToThePets) {
    const auto petItems = {ItemConst::PetSkillRandomItemConfigId, ItemConst::PetAttrRandomItemConfigId,
                           ItemConst::PetDecItemConfigId};
    OpenBagOf(petItems, 1);
    for (const int item : petItems) {
        OpenItem(item);
        Tap(UseOne);
        EXPECT_THAT(Pages(), ElementsAre("MainPage2", "BagPage", "PetPage")) << item;
        // The pet page took the popup's place, so closing it leads back to the bag for the next
        // item.
        Tap("PetPage/content/title/btnClose");
    }
}

TEST_F(BagJourney, ThePopupFollowsAUseThatOnlyPartlyApplied) {
    OpenBagOf({ExpPill}, 10);
    // A daily limit of 4 with 1 already used leaves 3, the number on the button. Both are set
    // before the popup opens, since it reads them then.
    Tune<StateInfoConfig>(1).ExpDanUseCount = 4;
    SetRoleField(&GameLogic::DB_Role::exp_dan_use_count, 1);
    OpenItem(ExpPill);
    EXPECT_THAT(Column(Buttons, "Text"), ElementsAre("使用(3)", "使用全部"));

    // Three of the ten pills are used before the limit stops the rest with an error. The popup
    // still has to show the new state: none left for today, and no button for using all.
    Tap(UseAll);
    EXPECT_EQ(Tip(), "道具使用错误:-11");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("道具使用错误:-11"));
    EXPECT_THAT(Column(Buttons, "Text"), ElementsAre("使用(0)"));
    Tap(UseOne);
    EXPECT_EQ(Tip(), "已达今日使用上限:4");
    CloseItem();
    // Ten less the three that went through; the refused single use took nothing.
    EXPECT_THAT(Column(Items, "txtCount"), ElementsAre("7"));
}

TEST_F(BagJourney, ARefusalRereadsTheStackAndClosesOverOneThatIsGone) {
    OpenBagOf({Egg, RecipeScroll}, 3);
    OpenItem(Egg);
    // Added behind the open popup, which still goes by the 3 eggs it was opened with. The first
    // use is refused, the refusal makes the popup read the stack again, and the second use
    // succeeds.
    Give(Egg, 2);
    Tap(UseAll);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("道具使用错误:-2"));
    Tap(UseAll);
    EXPECT_EQ(Tip(), "使用成功");

    OpenItem(RecipeScroll);
    // Here the stack is gone altogether when it is used, so the popup has nothing to read again
    // and closes.
    EmptyTheBag();
    Tap(UseOne);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("道具使用错误:-1"));
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "BagPage"));
    EXPECT_EQ(RowCount(Items), 0);
    Shot("bag-empty");
}

}  // namespace
