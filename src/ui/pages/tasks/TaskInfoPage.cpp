/*
 * Shows one task's target and reward, and offers to hand it in if it is complete. An accepted
 * hand-in replaces this popup with the reward page.
 */
#include "ui/pages/tasks/TaskInfoPage.h"

#include "protocol/codes/ShortNames.h"
#include "ui/text/TaskText.h"

void TaskInfoPage::OnOpen(TaskInfoPageArg arg) {
    if (!arg.config || !arg.task) throw std::invalid_argument("There is no task to show");
    ShowCommon(*arg.config, *arg.task);
}

BasePage::Events TaskInfoPage::GetNetEvents() {
    return {Regist(&TaskInfoPage::McCsTaskComplete)};
}

void TaskInfoPage::ShowCommon(const TaskInfoConfig& config, const PB_TASK& task) {
    RecordSheet sheet{.title = "任务信息",
                      .rows = {{"任务名称:", config.Name},
                               {"任务要求:", GetTaskTargetString(config, task)},
                               {"任务奖励:", GetTaskRewardString(config)}}};
    if (TaskManager::IsComplete(task)) {
        // The request is built now and copied into the button, so a later press does not need
        // `task`.
        CS_TASK_COMPLETE_REQ req;
        req.set_guid(task.guid());
        sheet.buttons.push_back({"完成", [req] { send().TASK_COMPLETE(req); }});
    }
    ShowRecord(std::move(sheet));
}

void TaskInfoPage::McCsTaskComplete(const CS_TASK_COMPLETE_RSP& rsp) {
    if (ReportRefusal(rsp, "任务不能完成:")) return;
    // The order matters: closing after the reward page had opened would close that page instead.
    CloseCurPage();
    OpenRewardPage(rsp.rewards());
}
