#pragma once

#include "client/mirrors/Mirror.h"
#include "config/GameEnums.h"

/// The player's tasks.
class TaskManager : public Mirror<TaskManager, GameProtocol::PB_TASK> {
public:
    explicit TaskManager(ReceiveHandle& receive);

    static List GetTasks() { return Held(); }
    /// Whether every counter has reached its target. False for a task without a row.
    static bool IsComplete(const GameProtocol::PB_TASK& task);
    /// Tasks have no state to show, so this is empty. A missing row is logged.
    static std::string GetTaskState(const GameProtocol::PB_TASK& task);
    /// How far the task has come with targets of that type. Nothing for a type that is not counted, which is
    /// logged.
    static std::optional<std::int64_t> CounterOf(const GameProtocol::PB_TASK& task, TaskTargetType type);
};
