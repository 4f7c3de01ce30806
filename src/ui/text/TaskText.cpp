/*
 * Builds the target and reward texts of a task, one line per entry. The progress of a target is
 * its counter in the task message compared with the target's arg1.
 */
#include "ui/text/TaskText.h"

#include <fmt/format.h>

#include "client/mirrors/TaskManager.h"
#include "config/GameColor.h"
#include "protocol/codes/ShortNames.h"
#include "ui/text/CommonText.h"

TaskTargetState CheckTaskTargetState(const TaskInfoConfig::TaskTarget& target, const PB_TASK& task) {
    // A target type without a counter gives the default state, which is not reached and has an
    // empty result.
    const auto counter = TaskManager::CounterOf(task, target.type());
    if (!counter) return {};
    // Meeting the goal exactly is enough: a counter of 10 against arg1 10 is reached and reads
    // "10/10". A counter beyond the goal is shown uncapped, such as "12/10".
    return {*counter >= target.arg1(), fmt::format("{0}/{1}", *counter, target.arg1())};
}

std::string GetTaskTargetString(const TaskInfoConfig& config, const PB_TASK& task) {
    return JoinLines(config.GetTargets(), [&](const auto& target) {
        const auto [isReached, result] = CheckTaskTargetState(target, task);
        return target.ToString() +
               GetColorText("(" + result + ")", isReached ? GameColor::GreenColor : GameColor::TipColor);
    });
}

std::string GetTaskRewardString(const TaskInfoConfig& config) {
    return JoinLines(config.GetRewards(), &TaskInfoConfig::TaskReward::ToString);
}
