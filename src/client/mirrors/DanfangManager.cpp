/*
 * Mirrors the formulas by guid, while IsExist asks by config id and scans the held list for it.
 */
#include "client/mirrors/DanfangManager.h"

#include "protocol/codes/ShortNames.h"

DanfangManager::DanfangManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::danfangs) {
    Follow<SYNC_UPDATE_DANFANG, SYNC_ADD_DANFANG, SYNC_DELETE_DANFANG>(&PB_DANFANG::guid);
}

bool DanfangManager::IsExist(std::int64_t configId) {
    return FirstWith(&PB_DANFANG::config_id, configId) != nullptr;
}
