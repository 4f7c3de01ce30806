/*
 * Builds the rank line of a craft by looking up the player's level in that craft's own config
 * table, which is the template argument.
 */
#include "ui/text/CraftText.h"

#include <fmt/format.h>

#include "client/mirrors/LevelManager.h"
#include "config/ConfigManager.h"

namespace {

template <class Rank>
std::string GetCraftLevelText(LevelType craft) {
    const std::int64_t level = LevelManager::GetLevel(craft);
    const auto& rank = ConfigManager::Require<Rank>(level);
    // The top rank is recognised by the lack of a row for the next level, so adding a row to the
    // table is enough to raise the maximum.
    if (!ConfigManager::TryGetConfig<Rank>(level + 1)) return rank.Name + "(已达当前版本最大等级)";
    return fmt::format("{0}:{1}/{2}", rank.Name, LevelManager::GetExp(craft), rank.UpExp);
}

}  // namespace

std::string GetAlchemyLevelText() {
    return GetCraftLevelText<AlchemyInfoConfig>(LevelType::Alchemy);
}

std::string GetForgingLevelText() {
    return GetCraftLevelText<ForgingInfoConfig>(LevelType::Forging);
}
