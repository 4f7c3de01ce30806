#pragma once

#include "client/mirrors/Mirror.h"
#include "config/GameEnums.h"

class GradeInfoConfig;
class StateInfoConfig;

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
    /// The rows of the role's level and of its realm. Each throws if its table has none.
    static const GradeInfoConfig& GetRoleGradeConfig();
    static const StateInfoConfig& GetRoleStateConfig();
};
