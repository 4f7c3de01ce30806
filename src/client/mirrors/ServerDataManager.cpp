/*
 * Fills the sect list from the sign-in data, subscribes to no later push, and orders sects by
 * level, then guid.
 */
#include "client/mirrors/ServerDataManager.h"

#include "protocol/codes/ShortNames.h"

ServerDataManager::ServerDataManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::clans) {}

void ServerDataManager::Sort(List& list) {
    std::ranges::stable_sort(list, std::less(),
                             [](const Ptr& clan) { return std::pair(clan->lv(), clan->guid()); });
}
