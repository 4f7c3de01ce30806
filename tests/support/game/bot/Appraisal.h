#pragma once

#include <algorithm>
#include <vector>

#include "config/ConfigManager.h"
#include "protocol/GameProtocol.pb.h"

/// The bot's rules of thumb. It fights with physical damage, and knows nothing that the pages do not show.
namespace Bot {

/// What attributes are worth to a character of that level. Doubling its health is worth 1.
double Worth(const GameBattleAttr& attr, int level);
/// What the pet will be worth once it has reached that level.
double Worth(GameProtocol::PB_PET pet, int level);
/// The damage of one use at the skill's top level against a full formation, in plain attacks.
double Worth(const SkillConfig& skill);

/// How long the hub takes to show a battle and pause after it.
double ReplaySeconds(const GameProtocol::PB_BATTLE_RECORD& record);

/// The list with its most valuable entry first. Equals keep their order.
template <class T, class Value>
std::vector<T> BestFirst(const std::vector<T>& list, Value value) {
    std::vector<std::pair<double, const T*>> valued;
    for (const auto& entry : list) valued.emplace_back(value(entry), &entry);
    std::ranges::stable_sort(valued, std::greater(), [](const auto& entry) { return entry.first; });
    std::vector<T> sorted;
    for (const auto& entry : valued) sorted.push_back(*entry.second);
    return sorted;
}

}  // namespace Bot
