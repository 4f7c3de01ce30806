/*
 * Mirrors the equipment by guid and filters the held list anew at each query, so nothing here
 * needs refreshing after a push.
 */
#include "client/mirrors/EquipManager.h"

#include "protocol/codes/ShortNames.h"

EquipManager::EquipManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::equips) {
    Follow<SYNC_UPDATE_EQUIP, SYNC_ADD_EQUIP, SYNC_DELETE_EQUIP>(&PB_EQUIP::guid);
}

EquipManager::List EquipManager::GetEquipsByType(std::uint32_t type) {
    return Where([=](const PB_EQUIP& equip) { return equip.type() == type; });
}

EquipManager::List EquipManager::GetCurUpEquips() {
    // A non-zero equip_guid marks a worn piece; GetAllUnUpEquips tests the opposite, so each piece
    // is in exactly one list.
    return Where([](const PB_EQUIP& equip) { return equip.equip_guid() != 0; });
}

EquipManager::List EquipManager::GetAllUnUpEquips() {
    return Where([](const PB_EQUIP& equip) { return equip.equip_guid() == 0; });
}

EquipManager::Ptr EquipManager::GetEquipByGuid(std::int64_t guid) {
    return FirstWith(&PB_EQUIP::guid, guid);
}
