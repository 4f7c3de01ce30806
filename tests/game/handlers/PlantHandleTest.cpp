/*
 * Follows seedlings from sowing to harvest: which plots accept one, when it is ripe and how stored
 * time shortens the wait. Sow returns the answer code and Plots lists the plot numbers in the
 * order the records are held, so the tests can see the order of sowing too. Jump moves the clock
 * between sowing and collecting.
 */
#include "core/time/TimeTool.h"
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

class PlantHandleTest : public HandlerFixture {
protected:
    int Sow(int plot) { return Ret<CS_CREATE_PLANT_REQ>("plant_id: {} index: {}", Item::Seedling, plot); }

    static std::vector<int> Plots() {
        std::vector<int> plots;
        for (const auto& plant : gameData().FindAll<DB_Plant>()) plots.push_back(plant->index);
        return plots;
    }
};

TEST_F(PlantHandleTest, SeedsGoOnFreePlotsUntilTheyRunOut) {
    EXPECT_EQ(Sow(0), -1);
    Give(Item::Seedling, 6);
    EXPECT_EQ(Ret<CS_CREATE_PLANT_REQ>("plant_id: {}", Item::Herb), -1);
    EXPECT_EQ(Sow(6), -1);
    // Without an extension plots 0 to 5 are open, so plot 6 is refused until the count is 1.
    role().plant_extend_count = 1;
    EXPECT_EQ(Sow(6), 0);
    EXPECT_EQ(Sow(1), 0);
    EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_ITEM", "SYNC_ADD_PLANT"}));
    EXPECT_EQ(Sow(1), -1);

    EXPECT_EQ(Ret<CS_CREATE_PLANT_REQ>("plant_id: {} is_all: true", Item::Seedling), 0);
    EXPECT_EQ(Pushes().back(), "SYNC_DELETE_ITEM");
    EXPECT_EQ(Ret<CS_DELETE_PLANT_REQ>("index: 3"), 0);
    EXPECT_EQ(Ret<CS_DELETE_PLANT_REQ>("index: 3"), -1);
    // Plots 6 and 1 took two of the six seeds, and sowing all put the other four on 0, 2, 3 and 4.
    // Plot 3 was then cleared, and plot 5 never got a seed.
    EXPECT_EQ(Plots(), (std::vector{6, 1, 0, 2, 4}));
}

TEST_F(PlantHandleTest, ASaveCannotClaimAnEndlessField) {
    role().plant_extend_count = 4'000'000'000;
    Give(Item::Seedling, 1000);
    EXPECT_EQ(Ret<CS_CREATE_PLANT_REQ>("plant_id: {} is_all: true", Item::Seedling), 0);
    // Six plots are open from the start and at most 100 extensions count, which gives 106 however
    // large the stored number is and although 1000 seeds are at hand.
    EXPECT_EQ(Plots().size(), 106u);
}

TEST_F(PlantHandleTest, OnlyRipePlotsAreCollected) {
    Put(DB_Task(role().guid, Task::HarvestHerbs));
    Give(Item::Seedling, 4);
    for (const int plot : {0, 1, 2}) Sow(plot);
    // At 599 seconds the first three plots are one second short, and the fourth is sown only now.
    // Jump(1) brings the three to 600 and leaves plot 3 unripe, so it is the one that stays.
    Jump(599);
    Sow(3);
    EXPECT_EQ(Ret<CS_COLLECT_PLANT_REQ>("index: 0"), -1);
    EXPECT_EQ(Ret<CS_COLLECT_PLANT_REQ>("index: 5"), -1);

    Jump(1);
    EXPECT_EQ(Listed(Send<CS_COLLECT_PLANT_REQ>("index: 0").rewards()), "1:1010001:2");
    EXPECT_EQ(Pushes(), (Names{"SYNC_DELETE_PLANT", "SYNC_UPDATE_TASK", "SYNC_ADD_ITEM"}));
    EXPECT_EQ(Listed(Send<CS_COLLECT_PLANT_REQ>("is_all: true").rewards()), "1:1010001:2 1:1010001:2");
    // Each plot sends its own task and plant pushes, while the item pushes follow after both plots
    // are done.
    EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_TASK", "SYNC_DELETE_PLANT", "SYNC_UPDATE_TASK",
                               "SYNC_DELETE_PLANT", "SYNC_UPDATE_ITEM", "SYNC_UPDATE_ITEM"}));
    EXPECT_EQ(Plots(), std::vector{3});
}

TEST_F(PlantHandleTest, HasteningSpendsNoMoreThanTheWaitOrThePool) {
    EXPECT_EQ(Ret<CS_ADD_SPEED_PLANT_REQ>(), -1);
    const auto plant = Put(DB_Plant(role().guid));
    const struct {
        int wait;
        std::uint32_t pool, waitLeft, poolLeft;
    } cases[] = {{300, 1000, 0, 700}, {1000, 300, 700, 0}, {-50, 300, 0, 300}};
    for (const auto& c : cases) {
        plant->collection_time = TimeTools::CurTime() + c.wait;
        role().plant_add_time = c.pool;
        EXPECT_EQ(Ret<CS_ADD_SPEED_PLANT_REQ>(), 0);
        EXPECT_EQ(Pushes(), (Names{"SYNC_UPDATE_PLANT", "SYNC_UPDATE_ROLE"}));
        EXPECT_EQ(plant->collection_time - TimeTools::CurTime(), c.waitLeft);
        EXPECT_EQ(role().plant_add_time, c.poolLeft);
    }
}

}  // namespace
}  // namespace GameLogic
