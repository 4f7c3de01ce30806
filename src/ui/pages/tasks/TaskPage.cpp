/*
 * Lists the tasks held by TaskManager with their completion state, each row opening the task's
 * popup. The list is rebuilt on opening and on regaining focus, so a task handed in from the popup
 * does not leave an old row.
 */
#include "ui/pages/tasks/TaskPage.h"

#include "ui/pages/tasks/TaskInfoPage.h"

void TaskPage::OnOpen() {
    BindClose();
    RefreshList();
}

void TaskPage::RefreshList() {
    SetItemList(
        "content/items", TaskManager::GetTasks(), [this](const TaskManager::Ptr& task, const Node& row) {
            const auto& config = ConfigManager::Require<TaskInfoConfig>(task->config_id());
            const bool isComplete = TaskManager::IsComplete(*task);
            SetTextContentAndQualityColor(row / "txtName", config.Name, config.Quality, true);
            SetTextContentAndColor(row / "txtState", isComplete ? "已完成" : "未完成",
                                   isComplete ? GameColor::GreenColor : GameColor::TipColor);
            // The popup is handed this config and Ptr, and does not look the task up again.
            SetButtonAction(row, [arg = TaskInfoPageArg{&config, task}] { OpenTipPage<TaskInfoPage>(arg); });
        });
}
