/*
 * Mirrors the pets by guid and lists them in ranked order, optionally without those already placed
 * among some battle units.
 */
#include "client/mirrors/PetManager.h"

#include "protocol/codes/ShortNames.h"

PetManager::PetManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::pets) {
    Follow<SYNC_UPDATE_PET, SYNC_ADD_PET, SYNC_DELETE_PET>(&PB_PET::guid);
}

PetManager::List PetManager::GetPets(const EquipPlanManager::BattleUnits& battleUnits) {
    return Sorted(Where([&](const PB_PET& pet) {
        // The units come from the caller and not from the held plans, so they need not belong to a
        // stored plan.
        return !EquipPlanManager::IsPlaced(battleUnits, FormationUnitType::Pet, pet.guid());
    }));
}

PetManager::Ptr PetManager::GetPet(std::int64_t guid) {
    return FirstWith(&PB_PET::guid, guid);
}

bool PetManager::IsExist(std::int64_t configId) {
    return FirstWith(&PB_PET::config_id, configId) != nullptr;
}

GameQualityType PetManager::GetGameQualityType(const PB_PET& pet) {
    const auto quality = static_cast<GameQualityType>(pet.attrs_size());
    // Counts outside the enum's range fall back to its nearest end.
    return std::clamp(quality, GameQualityType::Ordinary, GameQualityType::Divine);
}

void PetManager::Sort(List& datas) {
    std::ranges::stable_sort(datas, std::greater(), [](const Ptr& pet) {
        // Earlier fields decide first: level 5 with 2 aptitudes precedes level 4 with 6. The count
        // is used unclamped.
        return std::tuple(pet->lv(), pet->attrs_size(), pet->config_id());
    });
}
