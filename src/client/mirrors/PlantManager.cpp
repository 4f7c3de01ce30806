/*
 * Mirrors the plots by index, the key that both the pushes and GetPlant use.
 */
#include "client/mirrors/PlantManager.h"

#include "protocol/codes/ShortNames.h"

PlantManager::PlantManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::plants) {
    Follow<SYNC_UPDATE_PLANT, SYNC_ADD_PLANT, SYNC_DELETE_PLANT>(&PB_PLANT::index);
}

PlantManager::Ptr PlantManager::GetPlant(std::int64_t index) {
    return FirstWith(&PB_PLANT::index, index);
}
