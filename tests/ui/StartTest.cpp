/*
 * Registers a player, changes the bag and restarts at once, to check that name and items come back
 * from the save.
 */
#include "client/mirrors/BagManager.h"
#include "client/mirrors/RoleManager.h"
#include "support/screen/ScreenFixture.h"

using testing::ElementsAre;

namespace {

using StartTest = ScreenFixture;

TEST_F(StartTest, AChangeInTheLastFrameIsThereAfterARestart) {
    EXPECT_THAT(Pages(), ElementsAre("LoginPage"));
    CreateRole("林远航");
    EXPECT_EQ(Tip(), "注册成功!");
    Give(1041001, 77);

    // No frame runs between the gift and the restart, so the stop itself must save the change.
    Restart();
    LogIn();

    EXPECT_EQ(RoleManager::role().name(), "林远航");
    EXPECT_EQ(BagManager::GetItemCountByConfigId(1041001), 77);
}

}  // namespace
