/*
 * Buys from the catalogue by goods id and from the daily goods by guid, and sells from the bag,
 * comparing the stones before and after. Refusals are tried first, so the purchase that follows
 * also shows that they cost nothing. Sell gives a stack and sells the whole of it, returning the
 * stones paid.
 */
#include "game/Amounts.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

class ShopHandleTest : public HandlerFixture {
protected:
    std::uint32_t Sell(int itemId, std::uint32_t count) {
        return Send<CS_SHOP_SELL_ITEM_REQ>("guid: {} count: {}", Give(itemId, count)->guid, count).ls_count();
    }
};

TEST_F(ShopHandleTest, TheCatalogueSellsForExactlyItsPrice) {
    role().ls = 1000;
    EXPECT_EQ(Ret<CS_SHOP_BUY_GOODS_REQ>("count: 1"), -99);
    EXPECT_EQ(Ret<CS_SHOP_BUY_GOODS_REQ>("goods_id: {}", Item::PetEgg), -1);
    EXPECT_EQ(Ret<CS_SHOP_BUY_GOODS_REQ>("goods_id: {} count: 1", Item::Herb), -2);
    EXPECT_EQ(Ret<CS_SHOP_BUY_GOODS_REQ>("goods_id: {} count: 3", Item::PetEgg), -4);
    // Two eggs cost 1000, so one is 500. 500 times 2^30 is an exact multiple of 2^32, and a 32-bit
    // price would come out as 0 and make the eggs free.
    EXPECT_EQ(Ret<CS_SHOP_BUY_GOODS_REQ>("goods_id: {} count: {}", Item::PetEgg, 1u << 30), -4);

    EXPECT_EQ(Ret<CS_SHOP_BUY_GOODS_REQ>("goods_id: {} count: 2", Item::PetEgg), 0);
    EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_ROLE", "SYNC_ADD_ITEM"}));
    EXPECT_EQ(std::pair(role().ls, CountOf(Item::PetEgg)), std::pair(0u, 2u));
}

TEST_F(ShopHandleTest, DailyGoodsRunOut) {
    const auto goods = Put(DB_Goods(role().guid, Item::Iron, 3));
    const auto buy = [&](int count) {
        return Ret<CS_SHOP_BUY_GOODS_REQ>("guid: {} count: {}", goods->guid, count);
    };
    // Three pieces cost 300, so 299 is one stone short. Asking for four gives -3, not -5: the
    // stock is checked before the stones.
    role().ls = 299;
    EXPECT_EQ(Ret<CS_SHOP_BUY_GOODS_REQ>("guid: 1 count: 1"), -2);
    EXPECT_EQ(buy(4), -3);
    EXPECT_EQ(buy(3), -5);

    role().ls = 310;
    EXPECT_EQ(buy(3), 0);
    EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_GOODS", "SYNC_UPDATE_ROLE", "SYNC_ADD_ITEM"}));
    EXPECT_EQ(role().ls, 10u);
    // The purchase used up the stock of three, so even a single piece is refused.
    EXPECT_EQ(buy(1), -3);
}

TEST_F(ShopHandleTest, ASalePaysSevenTenthsAndNeverWraps) {
    EXPECT_EQ(Ret<CS_SHOP_SELL_ITEM_REQ>("guid: 1 count: 1"), -1);
    EXPECT_EQ(Ret<CS_SHOP_SELL_ITEM_REQ>("guid: {} count: 2", Give(Item::Herb, 1)->guid), -2);
    EXPECT_EQ(Ret<CS_SHOP_SELL_ITEM_REQ>("guid: {} count: 1", Give(77, 1)->guid), -3);

    role().ls = 0;
    // A herb brings 7 stones, and 3 times 7 is 21; with the 3 for the gifts the role holds 24.
    EXPECT_EQ(Sell(Item::Herb, 3), 21u);
    EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_ROLE", "SYNC_DELETE_ITEM"}));
    EXPECT_EQ(Sell(Item::Gift, 3), 3u);
    EXPECT_EQ(role().ls, 24u);
    // The payment for 2^30 eggs does not fit, so it is cut to MaxAmount, and adding it to the 24
    // stones already held must not pass that limit either.
    EXPECT_EQ(Sell(Item::PetEgg, 1u << 30), MaxAmount);
    EXPECT_EQ(role().ls, MaxAmount);
}

TEST_F(ShopHandleTest, MonsterMaterialsGoForNothingPastTheDailyAllowance) {
    role().monster_ls_today_count = 900;
    // The day's count starts at 900; the first ten fangs pay 100 and the next ten nothing, though
    // they are taken from the bag all the same.
    EXPECT_EQ(Sell(Item::Fang, 10), 100u);
    EXPECT_EQ(Sell(Item::Fang, 10), 0u);
    EXPECT_EQ(CountOf(Item::Fang), 0u);
}

}  // namespace
}  // namespace GameLogic
