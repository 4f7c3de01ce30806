#pragma once

#include <string>

#include "config/ConfigManager.h"
#include "protocol/GameProtocol.pb.h"

/// How far a task has come towards one of its targets.
struct TaskTargetState {
    bool isReached = false;
    /// Such as "3/10"; empty for a kind of target that is not counted.
    std::string result;
};

TaskTargetState CheckTaskTargetState(const TaskInfoConfig::TaskTarget& target,
                                     const GameProtocol::PB_TASK& task);
/// A line for each target, with its progress in green or red.
std::string GetTaskTargetString(const TaskInfoConfig& config, const GameProtocol::PB_TASK& task);
std::string GetTaskRewardString(const TaskInfoConfig& config);
