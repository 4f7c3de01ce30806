/*
 * Parses the target and reward cells of a task when its row loads, and renders single entries as
 * display text. The type of an entry decides what its arguments mean: an id and an amount for
 * items, monsters, experience and money, or a plain count in arg1 for the other targets. Names are
 * looked up in other tables on each call, so those tables must be loaded by then.
 */
#include "config/tables/TaskTables.h"

#include <fmt/format.h>

#include "config/ConfigManager.h"
#include "config/tables/CellParsing.h"

namespace {

std::string ColorNameOfItem(int id) {
    return ConfigManager::Require<ItemInfoConfig>(id).GetColorName();
}

}  // namespace

std::string TaskInfoConfig::TaskTarget::ToString() const {
    using enum TaskTargetType;
    switch (type()) {
        // Collect and Kill are the only targets that read arg2, so an entry of the other kinds
        // needs no third number here.
        case Collect: return fmt::format("收集道具:{}*{}", ColorNameOfItem(arg1()), arg2());
        case Kill:
            return fmt::format("击杀怪物:{}*{}", ConfigManager::Require<MonsterInfoConfig>(arg1()).Name,
                               arg2());
        case BattleWin: return fmt::format("战斗胜利{}次", arg1());
        case AlchemySuc: return fmt::format("炼丹成功{}次", arg1());
        case CollectPlant: return fmt::format("采集灵草{}次", arg1());
        case ForgingSuc: return fmt::format("炼器成功{}次", arg1());
    }
    ThrowUnknownType();
}

std::string TaskInfoConfig::TaskReward::ToString() const {
    const auto withAmount = [this](const std::string& name) { return fmt::format("{}*{}", name, arg2()); };
    switch (type()) {
        case TaskRewardType::Item: return withAmount(ColorNameOfItem(arg1()));
        case TaskRewardType::Exp: return withAmount(ConfigManager::GetExpName(arg1()));
        case TaskRewardType::Money: return withAmount(ConfigManager::GetMoneyName(arg1()));
    }
    ThrowUnknownType();
}

void TaskInfoConfig::OnLoad() {
    targets_ = CellParsing::TypedEntries<TaskTarget>(Target);
    rewards_ = CellParsing::TypedEntries<TaskReward>(Rewards);
}

const std::string& TaskInfoConfig::GetDes() const {
    return ConfigManager::Require<TaskDesConfig>(Id).Des;
}
