/*
 * Sends pill-making requests to the handler and checks the answer, the pushes, the herbs left and
 * the level. Tests set the stock and the formula's row first, so that each return code has one
 * cause.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

using AlchemyHandleTest = HandlerFixture;

TEST_F(AlchemyHandleTest, ABatchMergesItsRewardsAndCountsForTasks) {
    const auto task = Put(DB_Task(role().guid, Task::MakePills));
    Give(Item::Herb, 5);
    const auto rsp = Send<CS_MAKE_DANYAO_REQ>("formula_id: 1 count: 2");
    EXPECT_EQ(rsp.suc_count(), 2u);
    EXPECT_EQ(Listed(rsp.rewards()), "1:2011001:2 2:4:20");
    // Two attempts give two task updates and two level updates, but the herbs are taken and the
    // pills added in one push each. The rewards are merged likewise: 10 for each attempt becomes
    // 20.
    EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_ITEM", "SYNC_UPDATE_TASK", "SYNC_UPDATE_TASK", "SYNC_ADD_ITEM",
                               "SYNC_UPDATE_LEVEL", "SYNC_UPDATE_LEVEL"}));
    EXPECT_EQ(CountOf(Item::Herb), 1u);
    EXPECT_EQ(task->alchemy_suc_count, 2u);
}

TEST_F(AlchemyHandleTest, FailedAttemptsCostMaterialsAndStillTeach) {
    PutRows("AlchemyFormula", R"({"Id": 1, "BaseRate": 0})");
    Give(Item::Herb, 6);
    EXPECT_EQ(Listed(Send<CS_MAKE_DANYAO_REQ>("formula_id: 1 count: 3").rewards()), "2:4:30");
    EXPECT_EQ(CountOf(Item::Herb), 0u);
}

TEST_F(AlchemyHandleTest, AnEndlessBatchIsRefused) {
    // The stock would cover the 1000001 attempts, so -12 comes from the count and not from a lack
    // of herbs.
    Give(Item::Herb, 2'000'000'000);
    EXPECT_EQ(Ret<CS_MAKE_DANYAO_REQ>("formula_id: 1 count: 1000001"), -12);
}

TEST_F(AlchemyHandleTest, ShortMaterialsSpendNothingButStoredExperienceRaisesOneLevel) {
    EXPECT_EQ(Ret<CS_MAKE_DANYAO_REQ>("formula_id: 1"), -11);
    EXPECT_EQ(Ret<CS_MAKE_DANYAO_REQ>("formula_id: 9 count: 1"), -1);

    // The item is listed twice, so two attempts need (2 + 1) * 2 = 6. Five would pass if each
    // entry were checked alone.
    PutRows("AlchemyFormula", R"({"Id": 1, "MatArray": "1010001,2|1010001,1"})");
    Give(Item::Herb, 5);
    SetLevel(LevelType::Alchemy, 1, 1000);
    // Each refused request raises at most one level: 1000 - 100 = 900, then 900 - 200 = 700. The
    // third changes nothing but still pushes.
    for (const auto& expected : {std::pair(2u, 900u), std::pair(3u, 700u), std::pair(3u, 700u)}) {
        EXPECT_EQ(Send<CS_MAKE_DANYAO_REQ>("formula_id: 1 count: 2").ret(), -2);
        EXPECT_EQ(Pushes(), Names{"SYNC_UPDATE_LEVEL"});
        EXPECT_EQ(std::pair(gameData().GetLevel(LevelType::Alchemy), gameData().GetExp(LevelType::Alchemy)),
                  expected);
    }
}

}  // namespace
}  // namespace GameLogic
