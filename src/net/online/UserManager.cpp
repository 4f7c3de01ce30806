/*
 * Takes the account from either push and keeps the latest; a push without a user clears it, so
 * readers must expect nothing even after a sync.
 */
#include "net/online/UserManager.h"

namespace ZelvoEngine_Chat {

void UserManager::Init() {
    Listen(&UserManager::McSyncAllData);
    Listen(&UserManager::McSyncUser);
}

void UserManager::McSyncAllData(const GameProtocol2::SYNC_ALL_DATA& sync) {
    user_ = sync.has_user() ? std::optional(sync.user()) : std::nullopt;
}

void UserManager::McSyncUser(const GameProtocol2::SYNC_USER& sync) {
    user_ = sync.has_user() ? std::optional(sync.user()) : std::nullopt;
}

}  // namespace ZelvoEngine_Chat
