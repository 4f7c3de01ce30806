/*
 * Mirrors the level records by type, and derives the role's realm and config rows from the
 * Cultivation level.
 */
#include "client/mirrors/LevelManager.h"

#include "config/ConfigManager.h"
#include "protocol/codes/ShortNames.h"

LevelManager::LevelManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::levels) {
    Follow<SYNC_UPDATE_LEVEL, SYNC_ADD_LEVEL, SYNC_DELETE_LEVEL>(&PB_LEVEL::type);
}

int LevelManager::GetLevel(LevelType levelType) {
    const auto level = FirstWith(&PB_LEVEL::type, ToInt(levelType));
    return level ? static_cast<int>(level->lv()) : 1;
}

int LevelManager::GetExp(LevelType levelType) {
    const auto level = FirstWith(&PB_LEVEL::type, ToInt(levelType));
    return level ? static_cast<int>(level->exp()) : 0;
}

int LevelManager::GetRoleState() {
    // The realm is worked out at each call and not stored, so a pushed level moves both together.
    return ConfigManager::Level2State(GetRoleLevel());
}

const GradeInfoConfig& LevelManager::GetRoleGradeConfig() {
    // Without a Cultivation record the level is 1, so this asks for the row of level 1.
    return ConfigManager::Require<GradeInfoConfig>(GetRoleLevel());
}

const StateInfoConfig& LevelManager::GetRoleStateConfig() {
    return ConfigManager::Require<StateInfoConfig>(GetRoleState());
}
