#pragma once

#include <cstdint>

namespace GameLogic {

/// A plain pair of attack and defence.
struct BattleAttribute {
    std::int32_t atk = 0;
    std::int32_t def = 0;
};

}  // namespace GameLogic
