#pragma once

#include "store/SessionData.h"

namespace GameLogic {

/// Gives the role a new day: its allowances, the shop's goods, the daily tasks and the tower. The changes
/// are not pushed, and the role is left for the caller to write.
void RunDailyReset(SessionData& data);

}  // namespace GameLogic
