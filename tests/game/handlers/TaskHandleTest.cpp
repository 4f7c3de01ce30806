/*
 * Completes tasks whose targets are read from counters in the task record, and checks that the
 * payment follows the row and ends the task. Receiving and giving up are answered with 0 but
 * change no tasks.
 */
#include "protocol/codes/ShortNames.h"
#include "support/game/HandlerFixture.h"

namespace GameLogic {
namespace {

using namespace SmallGame;

using TaskHandleTest = HandlerFixture;

TEST_F(TaskHandleTest, ATaskPaysOnceWhenAllItsTargetsAreMet) {
    PutRows(
        "TaskInfo",
        R"({"Id": 7, "Target": "3,1,0|4,2,0|5,3,0|6,4,0|2,101,9", "Rewards": "1,1010001,1|3,1,5|1,1010001,2"})");
    const auto task = Put(DB_Task(role().guid, 7));
    const std::array counters = {&task->battle_win_count, &task->alchemy_suc_count,
                                 &task->collect_plant_count, &task->forging_suc_count};
    // The counters become 1, 2, 3 and 4, just what the first four targets ask. Lowering one at a
    // time then shows that each can hold back the payment alone.
    for (std::uint32_t needed = 0; auto* counter : counters) *counter = ++needed;
    for (auto* counter : counters) {
        --*counter;
        EXPECT_EQ(Ret<CS_TASK_COMPLETE_REQ>("guid: {}", task->guid), -3);
        ++*counter;
    }

    // Rewards come in the order of the row, and the two entries for one item stay apart, so the
    // second shows as an update push.
    EXPECT_EQ(Listed(Send<CS_TASK_COMPLETE_REQ>("guid: {}", task->guid).rewards()),
              "1:1010001:1 3:1:5 1:1010001:2");
    EXPECT_EQ(Pushes(), (Names{"SYNC_ADD_ITEM", "SYNC_UPDATE_ROLE", "SYNC_UPDATE_ITEM", "SYNC_DELETE_TASK"}));
    EXPECT_EQ(Ret<CS_TASK_COMPLETE_REQ>("guid: {}", task->guid), -1);
    EXPECT_EQ(Ret<CS_TASK_COMPLETE_REQ>("guid: {}", Put(DB_Task(role().guid, 8))->guid), -2);
}

TEST_F(TaskHandleTest, TakingAndDroppingAreAnsweredAndDoNothing) {
    const auto task = Put(DB_Task(role().guid, Task::Forge));
    EXPECT_EQ(Ret<CS_TASK_RECEIVE_REQ>("task_id: {}", Task::WinBattles), 0);
    EXPECT_EQ(Ret<CS_TASK_GIVEUP_REQ>("guid: {}", task->guid), 0);
    // Neither the requested task was added nor the held one removed.
    EXPECT_THAT(gameData().FindAll<DB_Task>(), testing::ElementsAre(task));
}

}  // namespace
}  // namespace GameLogic
