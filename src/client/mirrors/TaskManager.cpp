/*
 * Mirrors the player's tasks and judges completion by setting a task's counters against the
 * targets in its config row.
 */
#include "client/mirrors/TaskManager.h"

#include "config/ConfigManager.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"

TaskManager::TaskManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::tasks) {
    Follow<SYNC_UPDATE_TASK, SYNC_ADD_TASK, SYNC_DELETE_TASK>(&PB_TASK::guid);
}

bool TaskManager::IsComplete(const PB_TASK& task) {
    const auto* row = ConfigManager::GetConfig<TaskInfoConfig>(task.config_id());
    // all_of is true for an empty range, so a row without targets counts as complete.
    return row && std::ranges::all_of(row->GetTargets(), [&](const auto& target) {
               const auto counter = CounterOf(task, target.type());
               // A type without a counter does not hold the task back. For a target of 3, a
               // counter of 2 fails and 3 passes.
               return !counter || *counter >= target.arg1();
           });
}

std::string TaskManager::GetTaskState(const PB_TASK& task) {
    ConfigManager::GetConfig<TaskInfoConfig>(task.config_id());
    return {};
}

std::optional<std::int64_t> TaskManager::CounterOf(const PB_TASK& task, TaskTargetType type) {
    switch (type) {
        case TaskTargetType::BattleWin: return task.battle_win_count();
        case TaskTargetType::AlchemySuc: return task.alchemy_suc_count();
        case TaskTargetType::CollectPlant: return task.collect_plant_count();
        case TaskTargetType::ForgingSuc: return task.forging_suc_count();
        default: Engine::Log::Error("TODO:" + EnumName(type)); return std::nullopt;
    }
}
