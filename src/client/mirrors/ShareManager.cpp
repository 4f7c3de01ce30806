/*
 * Mirrors the imprints from sign-in, then applies update, add and delete pushes matched by guid.
 */
#include "client/mirrors/ShareManager.h"

#include "protocol/codes/ShortNames.h"

ShareManager::ShareManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::shares) {
    Follow<SYNC_UPDATE_SHARE, SYNC_ADD_SHARE, SYNC_DELETE_SHARE>(&PB_SHARE::guid);
}

ShareManager::List ShareManager::GetShares(const EquipPlanManager::BattleUnits& battleUnits) {
    return Sorted(Where([&](const PB_SHARE& share) {
        return !share.is_lock() &&
               !EquipPlanManager::IsPlaced(battleUnits, FormationUnitType::Share, share.guid());
    }));
}

ShareManager::Ptr ShareManager::GetShare(std::int64_t guid) {
    return FirstWith(&PB_SHARE::guid, guid);
}

// Sorts by share_guid, not by the guid that pushes and GetShare use; imprints with an equal
// share_guid keep their incoming order.
void ShareManager::Sort(List& datas) {
    std::ranges::stable_sort(datas, std::greater(), &PB_SHARE::share_guid);
}
