/*
 * Buys and sells through the shop pages and compares the stones and the bag afterwards with what
 * the pages announced. Tests set prices and limits through Tune, so the sums do not depend on the
 * shipped tables, and begin with an empty bag and a known number of stones.
 */
#include "support/screen/ItemsFixture.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

class ShopJourney : public ItemsFixture {
protected:
    static constexpr const char* Rows = "ShopPage/content/content/items";
    static constexpr const char* Count = "ShopInfoPage/content/shop1/input";
    static constexpr const char* Price = "ShopInfoPage/content/shop1/txtPrice";
    static constexpr const char* BuyButton = "ShopInfoPage/content/shop1/btnBuy";

    // The bag and the stones are set before the page opens, so that its first drawing already
    // shows them.
    void OpenShopWith(std::uint32_t stones) {
        CreateRole();
        EmptyTheBag();
        SetRoleField(&GameLogic::DB_Role::ls, stones);
        Tap("MainPage2/content/btns/btnShop");
    }
};

TEST_F(ShopJourney, TheCatalogueSellsWhatThePlayerCanPayFor) {
    Tune<ItemInfoConfig>(Seedling).Price = 1500;
    OpenShopWith(5000);
    Shot("shop");
    Tap("ShopPage/content/content/tab/3");
    const auto row = RowNamed(Rows, Item(Seedling).Name);
    EXPECT_EQ(Text(row + "/txtCount"), "灵石:1.5千");
    Tap(row);

    // Zero and text that is no number become 1, and anything above the limit becomes 99.
    for (const auto& [typed, kept] : {std::pair("0", "1"), {"七", "1"}, {"150", "99"}}) {
        Type(Count, typed);
        EXPECT_EQ(Text(Count), kept) << typed;
    }
    // Four at 1500 cost 6000, more than the 5000 at hand. One fewer costs 4500 and leaves the 500
    // checked below.
    Type(Count, "4");
    EXPECT_EQ(Text(Price), "价格:6000/5000");
    Tap(BuyButton);
    EXPECT_EQ(Tip(), "灵石不足");
    Shot("shop-purchase");

    Tap("ShopInfoPage/content/shop1/input/btnDel");
    Tap(BuyButton);
    EXPECT_EQ(Tip(), "购买成功");
    EXPECT_THAT(Pages(), ElementsAre("MainPage2", "ShopPage"));
    EXPECT_EQ(role().ls, 500u);

    // A cost beyond 32 bits must not wrap into one that can be paid.
    Tune<ItemInfoConfig>(Seedling).Price = 1 << 30;
    Tap(row);
    // Four times 2^30 is 2^32, which would wrap to 0 in 32 bits and make the purchase free.
    Type(Count, "4");
    Tap(BuyButton);
    EXPECT_EQ(Tip(), "灵石不足");

    RestartAndLogIn();
    // The three from the paid purchase, with nothing added by the refused ones.
    EXPECT_EQ(Held(Seedling), 3);
}

TEST_F(ShopJourney, DailyGoodsLeaveTheListOnceSoldOut) {
    OpenShopWith(1'000'000);
    Tap("ShopPage/content/content/tab/2");
    Tap("ShopPage/content/tab/1");
    const auto goods = GoodsManager::GetAllGoods().at(0);
    const auto& item = Item(goods->config_id());
    const auto offer = fmt::format("{}*{}", item.Name, goods->count());
    const int offers = RowCount(Rows);
    Shot("shop-daily");

    Tap(RowNamed(Rows, offer));
    // Unlike in the catalogue, a zero is not raised to 1 here, so the purchase itself has to
    // refuse it.
    Type(Count, "0");
    Tap(BuyButton);
    EXPECT_EQ(Tip(), "购买数量不能小于0");
    // Far more than is on offer, so it is cut down to the stock, which sells the goods out and
    // removes their row.
    Type(Count, "999");
    Tap(BuyButton);
    EXPECT_EQ(Held(item.Id), goods->count());
    EXPECT_EQ(role().ls, 1'000'000 - goods->count() * item.Price);
    EXPECT_EQ(RowCount(Rows), offers - 1);
    EXPECT_THAT(Column(Rows, "txtName"), Not(Contains(offer)));
}

TEST_F(ShopJourney, ASaleBringsWhatItsPreviewSaid) {
    constexpr int fang = 1020011;
    constexpr const char* number = "CommonNumPage/content/shop1/bottom/input";
    constexpr const char* preview = "CommonNumPage/content/shop1/listContent/0/lblName";
    constexpr const char* confirm = "CommonNumPage/content/shop1/bottom/btnConfirm";
    Tune<ItemInfoConfig>(Seedling).Price = 1;
    Tune<ItemInfoConfig>(fang).Price = 100;
    Tune<StateInfoConfig>(1).MatSellLimit = 500;
    OpenShopWith(0);
    // Leaves 100 of the daily 500. The seedlings sold first do not count towards it, as the first
    // preview for the fang still shows 400.
    SetRoleField(&GameLogic::DB_Role::monster_ls_today_count, 400);
    Give(Seedling, 5);
    Give(fang, 4);

    // The third sub-tab stays chosen across the views.
    Tap("ShopPage/content/content/tab/2");
    Tap("ShopPage/content/tab/2");
    Tap(RowNamed(Rows, Item(Seedling).Name));
    Type(number, "2");
    EXPECT_EQ(Text(preview), "即将获得灵石:2");
    Tap(confirm);
    EXPECT_EQ(Tip(), "出售成功,获取灵石:2");
    EXPECT_THAT(Column(Rows, "txtCount"), ElementsAre("数量:3"));

    Tap("ShopPage/content/content/tab/0");
    // Three at 100 would bring 300, but only 100 is left for today. The last one is still taken,
    // for nothing, which empties the list.
    for (const auto& [sold, earned, gain] : {std::tuple("3", 400, 100), {"1", 500, 0}}) {
        Tap(RowNamed(Rows, Item(fang).Name));
        Type(number, sold);
        EXPECT_EQ(Text(preview), fmt::format("今日通过出售妖兽材料可以获取的灵石数量:{}/500\n即将获得灵石:{}",
                                             earned, gain));
        Shot("shop-sale");
        Tap(confirm);
        EXPECT_EQ(Tip(), fmt::format("出售成功,获取灵石:{}", gain));
    }
    EXPECT_EQ(RowCount(Rows), 0);
    // 2 for the seedlings and 100 for the fangs.
    EXPECT_EQ(role().ls, 102u);
}

}  // namespace
