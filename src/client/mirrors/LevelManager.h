#pragma once

#include "client/mirrors/Mirror.h"
#include "config/GameEnums.h"

/// The player's level and experience in each discipline.
class LevelManager : public Mirror<LevelManager, GameProtocol::PB_LEVEL> {
public:
    explicit LevelManager(ReceiveHandle& receive);

    /// A discipline without a record stands at level 1, without experience.
    static int GetLevel(LevelType levelType);
    static int GetExp(LevelType levelType);

    static int GetRoleLevel() { return GetLevel(LevelType::Cultivation); }
    /// The realm of the role's level.
    static int GetRoleState();
};
