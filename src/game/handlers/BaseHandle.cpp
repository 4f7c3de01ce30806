/*
 * Gives the request handlers shared ways to find, add and spend items and to grant rewards. Grant
 * sorts a reward by its type into items, experience or money, and each branch changes a record and
 * then reports it to the session data. Item stacks are found by configuration id, so gains join an
 * existing stack, and a stack that reaches zero is removed.
 */
#include "game/handlers/BaseHandle.h"

#include <stdexcept>

namespace GameLogic {

std::shared_ptr<DB_Item> BaseHandle::FindItemByConfig(ConfigId configId) const {
    const auto id = static_cast<std::uint32_t>(configId.value);
    return gameData().Find<DB_Item>([id](const DB_Item& item) { return item.config_id == id; });
}

void BaseHandle::AddItemDataAndUpdate(ConfigId configId, std::uint64_t count) {
    if (const auto held = FindItemByConfig(configId)) {
        AddCapped(held->count, count);
        gameData().UpdateData(*held);
    } else {
        // A new stack starts at zero and gains its count through AddCapped, so the 64-bit amount
        // is handled just as it is for a held stack.
        DB_Item item(role_guid(), configId.value, 0);
        AddCapped(item.count, count);
        gameData().Add(item);
    }
}

void BaseHandle::AddItemDataAndUpdate(const ItemInfoConfig& config, std::uint64_t count) {
    AddItemDataAndUpdate(config.Id, count);
}

void BaseHandle::SpendItem(DB_Item& item, std::uint64_t count) {
    // Checked before anything changes. It also keeps the subtraction from wrapping and makes the
    // narrowing cast exact, since `count` is now no larger than the 32-bit stack.
    if (count > item.count) throw std::out_of_range(fmt::format("错误的道具数量:{}", item.config_id));
    item.count -= static_cast<std::uint32_t>(count);
    UpdateItemData(item);
}

void BaseHandle::UpdateItemData(const DB_Item& item) {
    // Callers may not use the stack as a held item after this, as an empty one leaves the records.
    if (item.count == 0) {
        gameData().Remove(item);
    } else {
        gameData().UpdateData(item);
    }
}

GameProtocol::PB_REWARD BaseHandle::CreateItemReward(ConfigId itemId, std::uint32_t count) {
    return MakeReward(GameConst::Reward_Item, itemId.value, count);
}

void BaseHandle::PayBattleRewards(const RewardCollection& rewards, GameProtocol::PB_BATTLE_RECORD& record) {
    HandleRewardAndSyncData(rewards.GetList());
    // MergeFrom appends, so rewards already in the record's result stay there.
    record.mutable_result()->mutable_rewards()->MergeFrom(rewards.GetList());
}

bool BaseHandle::Grant(const GameProtocol::PB_REWARD& reward) {
    switch (reward.type()) {
        case GameConst::Reward_Item:
            // The item's configuration is required first, so the id is checked before a stack is
            // touched.
            AddItemDataAndUpdate(ConfigManager::Require<ItemInfoConfig>(reward.arg1()), reward.arg2());
            return true;
        case GameConst::Reward_Exp:
            GrantExp(static_cast<LevelType>(reward.arg1()), reward.arg2());
            return true;
        case GameConst::Reward_Money: GrantMoney(reward.arg1(), reward.arg2()); return true;
    }
    // An unknown type changes nothing and returns false. An unknown currency is also only logged,
    // but Grant still returns true for it.
    Debug::LogError(fmt::format("为处理的奖励类型:{}", reward.type()));
    return false;
}

void BaseHandle::GrantMoney(std::uint32_t kind, std::uint32_t amount) {
    if (kind != GameConst::Money_LingShi) {
        Debug::LogError(fmt::format("未处理的货币类型:{}", kind));
        return;
    }
    AddCapped(role().ls, amount);
    gameData().UpdateData(role());
}

void BaseHandle::GrantExp(LevelType type, std::uint32_t amount) {
    const auto level = GetLevelData(type);
    AddCapped(level->exp, amount);
    gameData().UpdateData(*level);
}

}  // namespace GameLogic
