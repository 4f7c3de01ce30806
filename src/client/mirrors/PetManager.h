#pragma once

#include "client/mirrors/EquipPlanManager.h"
#include "client/mirrors/Mirror.h"

/// The player's spirit pets. Every list is in the order of `Sort`.
class PetManager : public Mirror<PetManager, GameProtocol::PB_PET> {
public:
    explicit PetManager(ReceiveHandle& receive);

    static List GetPets() { return Sorted(Held()); }
    /// The pets that do not stand among `battleUnits`.
    static List GetPets(const EquipPlanManager::BattleUnits& battleUnits);
    static Ptr GetPet(std::int64_t guid);
    static bool IsExist(std::int64_t configId);

    /// A pet's quality is its number of aptitudes.
    static GameQualityType GetGameQualityType(const GameProtocol::PB_PET& pet);

    /// By level, number of aptitudes and id, each descending.
    static void Sort(List& datas);
};
