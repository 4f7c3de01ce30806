/*
 * Hands in finished tasks: the counters stored in a DB_Task are held against its configured
 * targets, and when all are met the rewards are built, paid and returned. The counters are only
 * read here. Requests to receive or give up a task get an empty response.
 */
#include "game/handlers/TaskHandle.h"

namespace GameLogic {

using namespace GameProtocol;

namespace {

bool IsMet(const TaskInfoConfig::TaskTarget& target, const DB_Task& task) {
    // The comparison goes by value even if one side is signed and the other is not. A target of 3
    // is missed at a count of 2 and met at 3.
    const auto reaches = [&](std::uint32_t count) { return std::cmp_greater_equal(count, target.arg1()); };
    switch (target.type()) {
        case TaskTargetType::BattleWin: return reaches(task.battle_win_count);
        case TaskTargetType::AlchemySuc: return reaches(task.alchemy_suc_count);
        case TaskTargetType::CollectPlant: return reaches(task.collect_plant_count);
        case TaskTargetType::ForgingSuc: return reaches(task.forging_suc_count);
        default:
            // Nothing counts the other targets, so they do not stand in the way.
            Debug::LogError("TODO:" + EnumName(target.type()));
            return true;
    }
}

}  // namespace

void TaskHandle::BindEvent() {
    Bind(&TaskHandle::TASK_RECEIVE);
    Bind(&TaskHandle::TASK_GIVEUP);
    Bind(&TaskHandle::TASK_COMPLETE);
}

CS_TASK_RECEIVE_RSP TaskHandle::TASK_RECEIVE(const CS_TASK_RECEIVE_REQ&) {
    return {};
}

CS_TASK_GIVEUP_RSP TaskHandle::TASK_GIVEUP(const CS_TASK_GIVEUP_REQ&) {
    return {};
}

CS_TASK_COMPLETE_RSP TaskHandle::TASK_COMPLETE(const CS_TASK_COMPLETE_REQ& req) {
    const auto task = gameData().Find<DB_Task>(req.guid());
    if (!task) return Refuse(-1, "任务找不到:{}", req.guid());
    const auto* config = ConfigManager::TryGetConfig<TaskInfoConfig>(task->config_id);
    if (!config) return Refuse(-2, "任务配置不存在:{}", task->config_id);
    if (!IsComplete(*task)) return Refuse(-3, "任务还未完成:{}", req.guid());

    CS_TASK_COMPLETE_RSP rsp;
    for (const auto& reward : config->GetRewards()) {
        *rsp.add_rewards() = MakeReward(ToInt(reward.type()), reward.arg1(), reward.arg2());
    }
    HandleRewardAndSyncData(rsp.rewards());
    // Removing the record is what stops a second payment: the next request with this guid finds no
    // task and is refused with -1.
    gameData().Remove(*task);
    return rsp;
}

bool TaskHandle::IsComplete(const DB_Task& task) {
    const auto& targets = ConfigManager::Require<TaskInfoConfig>(task.config_id).GetTargets();
    // all_of is true for an empty list, so a task configured without targets counts as complete.
    return std::ranges::all_of(targets, [&](const auto& target) { return IsMet(target, task); });
}

}  // namespace GameLogic
