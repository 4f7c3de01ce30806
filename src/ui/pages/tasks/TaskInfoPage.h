#pragma once

#include "client/mirrors/TaskManager.h"
#include "ui/framework/BasePage.h"

struct TaskInfoPageArg {
    const TaskInfoConfig* config = nullptr;
    TaskManager::Ptr task;
};

/// What a task asks and pays. A finished task is handed in here.
class TaskInfoPage : public OpenArgPage<TaskInfoPageArg> {
    void OnOpen(TaskInfoPageArg arg) override;
    Events GetNetEvents() override;
    void ShowCommon(const TaskInfoConfig& config, const GameProtocol::PB_TASK& task);
    void McCsTaskComplete(const GameProtocol::CS_TASK_COMPLETE_RSP& rsp);
};
