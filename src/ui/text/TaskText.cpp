#include "ui/text/TaskText.h"

#include <fmt/format.h>

#include <optional>

#include "config/GameColor.h"
#include "engine/Log.h"
#include "protocol/ShortNames.h"
#include "ui/text/CommonText.h"

namespace {

std::optional<std::int64_t> CounterOf(TaskTargetType type, const PB_TASK& task) {
    switch (type) {
        case TaskTargetType::BattleWin: return task.battle_win_count();
        case TaskTargetType::AlchemySuc: return task.alchemy_suc_count();
        case TaskTargetType::CollectPlant: return task.collect_plant_count();
        case TaskTargetType::ForgingSuc: return task.forging_suc_count();
        default: return std::nullopt;
    }
}

}  // namespace

TaskTargetState CheckTaskTargetState(const TaskInfoConfig::TaskTarget& target, const PB_TASK& task) {
    const auto counter = CounterOf(target.type(), task);
    if (!counter) {
        Engine::Log::Error("TODO:" + EnumName(target.type()));
        return {};
    }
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
