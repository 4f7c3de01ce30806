#pragma once

#include "core/random/SeededRandom.h"

namespace RoundBattle {

/// A generator apart from the shared one, which the battle rules themselves draw from.
class BattleRandom {
public:
    /// From `min` to `max` - 1.
    int Next(int min, int max) { return random_.Next(min, max); }

private:
    ZelvoEngine::SeededRandom random_{ZelvoEngine::SeededRandom::UnpredictableSeed()};
};

}  // namespace RoundBattle
