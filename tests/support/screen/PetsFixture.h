#pragma once

#include "support/screen/ItemsFixture.h"

/// The whole game, for journeys with pets that the test makes to measure.
class PetsFixture : public ItemsFixture {
protected:
    static constexpr int Species = 101;
    static constexpr int PetSkill = 11001;

    static const std::string& SpeciesName() {
        return ConfigManager::Require<MonsterInfoConfig>(Species).Name;
    }

    /// With one skill at level 1. The aptitudes are for the first attributes, in their order.
    static std::shared_ptr<GameLogic::DB_Pet> AddPet(std::uint32_t lv,
                                                     const std::vector<std::uint32_t>& aptitudes = {50},
                                                     bool isLock = false) {
        GameLogic::DB_Pet pet(role().guid, Species);
        pet.lv = lv;
        pet.is_lock = isLock;
        pet.skills.emplace_back(pet.guid, PetSkill, 1);
        for (const auto value : aptitudes) {
            pet.attrs.emplace_back(pet.guid, AllBattleAttrTypes.at(pet.attrs.size()), value);
        }
        return gameData().Add(std::move(pet));
    }

    /// The record that the client holds of a pet.
    static GameProtocol::PB_PET Mirrored(std::int64_t guid) {
        const auto pet = PetManager::GetPet(guid);
        if (!pet) throw std::runtime_error("the pet is gone");
        return *pet;
    }

    void OpenFromLifeMenu(const std::string& button) {
        Tap("MainPage2/bottom/btnLife");
        Tap("LifePage/content/list/" + button);
    }
};
