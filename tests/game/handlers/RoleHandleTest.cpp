/*
 * Checks breakthroughs, which spend experience on a chance to rise, and cultivation, which turns
 * time into experience. Idle prepares the two sources of time, the seconds since the last receipt
 * and the stored pool, and Cultivate spends them in rounds. Experience goes both to the level
 * record behind Track and to the owned record behind Method, each with its own upper limit. Both
 * helpers return references to live data, so a test can set a value before a request and read it
 * afterwards.
 */
#include "core/time/TimeTool.h"
#include "game/Amounts.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

class RoleHandleTest : public HandlerFixture {
protected:
    static DB_Level& Track() { return *gameData().GetLevelData(LevelType::Cultivation); }
    static DB_GongFa& Method() { return *gameData().FindAll<DB_GongFa>().at(0); }

    // A negative number of seconds puts the last receipt in the future.
    void Idle(std::int64_t seconds, std::uint32_t pool) {
        role().last_receive_time = TimeTools::CurTime() - seconds;
        role().cultivation_time = pool;
    }
    CS_RECEIVE_HANG_EXP_RSP Cultivate(std::uint32_t rounds) {
        return Send<CS_RECEIVE_HANG_EXP_REQ>("gf_guid: {} count: {}", Method().guid, rounds);
    }
};

TEST_F(RoleHandleTest, ABreakthroughIsRefusedBeforeAnythingIsSpent) {
    SetLevel(LevelType::Cultivation, 1, 99);
    EXPECT_EQ(Ret<CS_UP_LEVEL_REQ>(), -2);
    SetLevel(LevelType::Cultivation, TopLevel + 1, 9999);
    EXPECT_EQ(Ret<CS_UP_LEVEL_REQ>(), -1);
    SetLevel(LevelType::Cultivation, TopLevel, 9999);
    EXPECT_EQ(Ret<CS_UP_LEVEL_REQ>(), -3);

    SetLevel(LevelType::Cultivation, 11, 9999);
    EXPECT_EQ(Ret<CS_UP_LEVEL_REQ>("item_id: {}", Item::BreakthroughPill), -4);
    // An empty stack counts as no aid and gives -4 again. Only with a pill in hand does the answer
    // become -5, which shows that the holding is checked first.
    Give(Item::BreakthroughPill, 0);
    EXPECT_EQ(Ret<CS_UP_LEVEL_REQ>("item_id: {}", Item::BreakthroughPill), -4);
    Give(Item::BreakthroughPill, 1);
    EXPECT_EQ(Ret<CS_UP_LEVEL_REQ>("item_id: {}", Item::BreakthroughPill), -5);
}

TEST_F(RoleHandleTest, AnAttemptCostsTheSameWhetherItSucceedsAndAnAidAddsItsChance) {
    // A chance of 0 makes the first attempt fail for certain, and the 10001 added by the pill
    // makes the second succeed for certain, so the test does not depend on luck.
    PutRows("GradeInfo", R"({"Id": 1, "UpProbability": 0})");
    PutRows("ItemInfo", R"({"Id": 2012001, "UseEffect": "4,10001,0"})");
    SetLevel(LevelType::Cultivation, 1, 200);
    Give(Item::BreakthroughPill, 1);

    EXPECT_FALSE(Send<CS_UP_LEVEL_REQ>().is_suc());
    // Both attempts cost 100: the failure takes 200 to 100 at level 1, the success takes 100 to 0
    // and reaches level 2.
    EXPECT_EQ(std::pair(Track().lv, Track().exp), std::pair(1u, 100u));
    EXPECT_TRUE(Send<CS_UP_LEVEL_REQ>("item_id: {}", Item::BreakthroughPill).is_suc());
    EXPECT_EQ(std::pair(Track().lv, Track().exp), std::pair(2u, 0u));
    EXPECT_EQ(Pushes(), (Names{"SYNC_DELETE_ITEM", "SYNC_UPDATE_LEVEL"}));
}

TEST_F(RoleHandleTest, CultivationSpendsIdleTimeBeforeThePool) {
    // A round takes 300 seconds. In the first case two rounds need 600, so all 400 idle seconds go
    // and the pool gives 200 of its 500. With 99 + 500 = 599 the request is one second short, and
    // both sources must stay as they were.
    const struct {
        std::int64_t idle;
        std::uint32_t pool, rounds;
        int ret;
        std::int64_t idleLeft;
        std::uint32_t poolLeft;
    } cases[] = {
        {400, 500, 2, 0, 0, 300},         {1000, 500, 2, 0, 400, 500},
        {99999, 0, 2, 0, 3000, 0},  // An hour counts at most.
        {99, 500, 2, -4, 99, 500},        {900, 0, 0, -3, 900, 0},
        {-5000, 0, 1, -4, -5000, 0},       // The clock was set back.
        {300, 0, 14'316'558, -4, 300, 0},  // The time needed passes 32 bits.
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idle);
        Idle(c.idle, c.pool);
        EXPECT_EQ(Cultivate(c.rounds).ret(), c.ret);
        // Unspent idle time is kept by moving the last receipt forward only part of the way; in
        // the capped case 3600 - 600 leaves 3000.
        EXPECT_EQ(role().last_receive_time, TimeTools::CurTime() - c.idleLeft);
        EXPECT_EQ(role().cultivation_time, c.poolLeft);
    }
    EXPECT_EQ(Ret<CS_RECEIVE_HANG_EXP_REQ>("gf_guid: 1 count: 1"), -1);
}

TEST_F(RoleHandleTest, TheTrackStopsAtItsLimitsWhileTheGongFaTakesAll) {
    PutRows("GongFaInfo", R"({"Id": 2039999, "CultivationSpeed": 15000})");
    Idle(0, 100'000);
    SetLevel(LevelType::Cultivation, 1, 0);
    EXPECT_EQ(Cultivate(3).exp(), 45u);
    EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_ROLE", "SYNC_UPDATE_GONGFA", "SYNC_UPDATE_LEVEL"}));
    // A hundred rounds are worth 1500, but the track has room for only 255 after the first 45. The
    // answer reports that part, while the other record takes it all: 45 + 1500 = 1545.
    EXPECT_EQ(Cultivate(100).exp(), 255u);
    EXPECT_EQ(Track().exp, 300u);
    EXPECT_EQ(Method().exp, 1545u);

    SetLevel(LevelType::Cultivation, 11, 0);
    Method().exp = MaxAmount - 1;
    // At level 11 the track takes nothing even from 0 experience, yet the round still counts for
    // the other record, which stops at MaxAmount.
    EXPECT_EQ(Cultivate(1).exp(), 0u);
    EXPECT_EQ(Method().exp, MaxAmount);
}

}  // namespace
}  // namespace GameLogic
