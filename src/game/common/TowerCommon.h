#pragma once

#include "store/SessionData.h"

namespace GameLogic::TowerCommon {

/// Replaces the opponents of the tower floor by ten newly drawn ones.
void RenewOpponents(SessionData& data, bool isSync);

}  // namespace GameLogic::TowerCommon
