/*
 * Mirrors the tower entries through pushes matched by guid, and answers queries on them.
 */
#include "client/mirrors/TowerManager.h"

#include "protocol/codes/ShortNames.h"

TowerManager::TowerManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::towers) {
    Follow<SYNC_UPDATE_TOWER, SYNC_ADD_TOWER, SYNC_DELETE_TOWER>(&PB_TOWER::guid);
}

int TowerManager::GetCompleteNum() {
    return static_cast<int>(std::ranges::count(Held(), true, &PB_TOWER::is_complete));
}

TowerManager::Ptr TowerManager::GetFirstTower() {
    // front() on an empty list is undefined behaviour, so this check comes first. The entry
    // returned is the first as held, without a call to Sort.
    if (Held().empty()) throw std::out_of_range("The tower has no entries");
    return Held().front();
}

TowerManager::Ptr TowerManager::GetTower(std::int64_t guid) {
    return FirstWith(&PB_TOWER::guid, guid);
}

void TowerManager::Sort(List& datas) {
    std::ranges::stable_sort(datas, std::greater(), &PB_TOWER::seed);
}
