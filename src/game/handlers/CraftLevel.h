#pragma once

#include <utility>

#include "config/ConfigManager.h"
#include "store/SessionData.h"

namespace GameLogic {

/// Raises an alchemy or forging track by one level at most, and writes it whether it rose or not.
template <class LevelConfig>
void SettleCraftLevel(SessionData& data, DB_Level& track) {
    if (ConfigManager::TryGetConfig<LevelConfig>(track.lv + 1)) {
        const int cost = ConfigManager::Require<LevelConfig>(track.lv).UpExp;
        if (std::cmp_greater_equal(track.exp, cost)) {
            track.lv += 1;
            track.exp -= cost;
        }
    }
    data.UpdateData(track);
}

}  // namespace GameLogic
