/*
 * Redraws a role's set of tower opponents.
 */
#include "game/common/TowerCommon.h"

#include "core/random/Random.h"

namespace GameLogic::TowerCommon {

void RenewOpponents(SessionData& data, bool isSync) {
    constexpr int opponentCount = 10;
    constexpr int highestSeed = 100000;

    data.Clear<DB_Tower>(isSync);
    for (int i = 0; i < opponentCount; ++i) {
        // Seeds are drawn independently, so two opponents may share one. `isSync` covers both the
        // removal and the additions.
        data.Add(DB_Tower(data.role().guid, ZelvoEngine::Random::Next(1, highestSeed)), isSync);
    }
}

}  // namespace GameLogic::TowerCommon
