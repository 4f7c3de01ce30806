/*
 * Sends use-item requests for stacks that Use hands out, then compares the answer code with the
 * counts, pushes and role fields that remain. A negative code does not always mean that nothing
 * was spent: books and pills keep the result of the copies applied before the one that failed.
 * DefineCharm writes the item row for cases that need chosen effects or limits.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

class ItemHandleTest : public HandlerFixture {
protected:
    static constexpr int Charm = 2059999;

    void DefineCharm(std::string_view effects, std::string_view limits = "") {
        PutRows("ItemInfo", fmt::format(R"({{"Id": {}, "Type1": 2, "UseEffect": "{}", "UseLimit": "{}"}})",
                                        Charm, effects, limits));
    }
    // Give sets the stack to held instead of adding to it, so a loop can use one item repeatedly
    // and still expect the same count.
    int Use(int itemId, std::uint32_t held, std::uint32_t count) {
        return Send<CS_USE_ITEM_REQ>("guid: {} count: {}", Give(itemId, held)->guid, count).ret();
    }
};

TEST_F(ItemHandleTest, RefusesWhatCannotBeUsed) {
    const struct {
        int item;
        std::uint32_t count;
        int ret;
    } cases[] = {
        {Item::ExpPill, 0, -1},      {Item::ExpPill, 3, -2},          {77, 1, -3},
        {Item::Herb, 1, -4},         {Item::BreakthroughPill, 1, -5}, {Item::PetPill, 1, -6},
        {Item::SkillReroll, 1, -11},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Use(c.item, 2, c.count), c.ret) << c.item;
        EXPECT_EQ(CountOf(c.item), 2u);
    }
    EXPECT_EQ(Ret<CS_USE_ITEM_REQ>("guid: 1 count: 1"), -1);
    EXPECT_EQ(Use(Item::PetEgg, 1'000'001, 1'000'001), -8);
    EXPECT_EQ(CountOf(Item::PetEgg), 1'000'001u);
}

TEST_F(ItemHandleTest, EveryLimitMustHold) {
    SetLevel(LevelType::Cultivation, 12);
    SetLevel(LevelType::Alchemy, 2);
    // At level 12 the bounds show: 3,12 passes and 3,13 fails, 4,12 passes and 4,11 fails, and
    // kind 5 needs its two numbers to enclose 12. The last case fails through its second entry
    // alone.
    const std::pair<const char*, int> cases[] = {
        {"1,2,0", 0},  {"1,1,0", -7},  {"2,2,0", 0},   {"2,3,0", -7},  {"3,12,0", 0},   {"3,13,0", -7},
        {"4,12,0", 0}, {"4,11,0", -7}, {"5,12,12", 0}, {"5,1,11", -7}, {"5,13,20", -7}, {"1,2,0|2,3,0", -7},
    };
    for (const auto& [limits, ret] : cases) {
        DefineCharm("", limits);
        EXPECT_EQ(Use(Charm, 1, 1), ret) << limits;
        // The charm has no effects here, so even an accepted use takes nothing from the stack.
        EXPECT_EQ(CountOf(Charm), 1u);
    }
}

TEST_F(ItemHandleTest, ABookTeachesOnce) {
    const std::tuple<int, const char*, int> books[] = {
        {Item::SkillBook, "SYNC_ADD_SKILL", -5},
        {Item::RecipeScroll, "SYNC_ADD_DANFANG", -22},
        {Item::GongFaBook, "SYNC_ADD_GONGFA", -5},
    };
    for (const auto& [book, push, ret] : books) {
        // The first copy teaches and is spent; the second finds the knowledge already there and
        // gives the answer its code, so 3 - 1 leaves 2.
        EXPECT_EQ(Use(book, 3, 3), ret);
        EXPECT_EQ(Pushes(), (Names{push, "SYNC_UPDATE_ITEM"}));
        EXPECT_EQ(CountOf(book), 2u);
    }
}

TEST_F(ItemHandleTest, GiftsAndEggsGiveTheirContents) {
    EXPECT_EQ(Use(Item::Gift, 2, 2), 0);
    EXPECT_EQ(std::pair(CountOf(Item::ExpPill), CountOf(Item::Iron)), std::pair(4u, 6u));
    EXPECT_EQ(Use(Item::PetEgg, 1, 1), 0);
    EXPECT_EQ(Pushes(), (Names{"SYNC_ADD_PET", "SYNC_DELETE_ITEM"}));
}

TEST_F(ItemHandleTest, PillsApplyUpToTheDailyLimitAndAHugeStackIsStillWritten) {
    role().exp_dan_use_count = 3;
    role().cultivation_time = 0;
    // From a use count of 3, two pills pay 600 each and the third is refused.
    EXPECT_EQ(Use(Item::ExpPill, 200'000, 200'000), -11);
    EXPECT_EQ(role().cultivation_time, 1200u);

    RunFrame();
    Restart();
    SignIn();
    EXPECT_EQ(CountOf(Item::ExpPill), 199'998u);
}

TEST_F(ItemHandleTest, AUseAppliesWholeOrNotAtAll) {
    role().exp_dan_use_count = 4;
    // Every charm lists a herb first and an effect that fails later. From a use count of 4 one
    // more pill effect fits but not two, and the herb must not remain.
    const std::pair<const char*, int> cases[] = {
        {"10,1010001,1|9,2039999,0", -5},
        {"10,1010001,1|5,10001,0|5,10001,0", -5},
        {"10,1010001,1|1,60,0|1,60,0", -11},
        {"10,1010001,1|2,60,0", -11},
    };
    for (const auto& [effects, ret] : cases) {
        DefineCharm(effects);
        EXPECT_EQ(Use(Charm, 1, 1), ret) << effects;
        EXPECT_EQ(Pushes(), Names{"SYNC_UPDATE_ITEM"});
        EXPECT_EQ(std::pair(CountOf(Charm), CountOf(Item::Herb)), std::pair(1u, 0u));
    }
}

}  // namespace
}  // namespace GameLogic
