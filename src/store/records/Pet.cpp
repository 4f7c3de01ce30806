/*
 * Creates pets with random aptitudes and skills, and rerolls them. A reroll keeps the types or
 * skill ids and their number, draws only new values or levels, and goes into the random lists, so
 * the pet's current ones stay untouched.
 */
#include "store/records/Pet.h"

#include "config/ConfigManager.h"
#include "core/random/MathTools.h"

namespace GameLogic {
namespace {

using ZelvoEngine::Random;

/// A pet with more aptitudes than this starts locked.
constexpr int CommonAttrCount = 2;

int DrawEntryCount() {
    // The weights add up to 57, so four entries come up in 2 of 57 draws.
    const std::vector<std::pair<int, int>> countsAndWeights = {{1, 30}, {2, 20}, {3, 5}, {4, 2}};
    return ZelvoEngine::MathTools::GetRandomIndex(countsAndWeights);
}

std::uint32_t DrawAptitude() {
    return Random::Next(1, 101);
}

}  // namespace

DB_Pet DB_Pet::SimpleRandom(OwnerGuid roleGuid, std::uint32_t configId) {
    DB_Pet pet(roleGuid, configId);
    for (int left = DrawEntryCount(); left > 0; --left) {
        // Each draw is from the full list, so one type can come up twice.
        const auto type = Random::GetRandom(AllBattleAttrTypes);
        pet.attrs.emplace_back(pet.guid, type, DrawAptitude());
    }
    // Quality is the number of aptitudes, so this must follow the loop: two leave the pet
    // unlocked, three lock it.
    pet.is_lock = pet.GetQuality() > CommonAttrCount;

    auto petSkills = ConfigManager::GetConfigs<SkillConfig>();
    std::erase_if(petSkills, [](const SkillConfig* skill) { return skill->IsPetSkill != 1; });
    for (int left = DrawEntryCount(); left > 0; --left) {
        const auto* skill = Random::GetRandom(petSkills);
        pet.skills.emplace_back(pet.guid, skill->Id, skill->GetRandomLv());
    }
    return pet;
}

void DB_Pet::RandomAttr() {
    random_attrs.clear();
    for (const auto& attr : attrs) random_attrs.emplace_back(guid, attr.attr_type, DrawAptitude());
}

void DB_Pet::RandomSkill() {
    // Built aside: half a reroll, left by a missing row, would cost the pet skills when taken.
    std::vector<DB_Pet_Skill> reroll;
    for (const auto& skill : skills) {
        const auto& config = ConfigManager::Require<SkillConfig>(skill.config_id);
        reroll.emplace_back(guid, skill.config_id, config.GetRandomLv());
    }
    // Replaces any earlier reroll only once every level is drawn.
    random_skills = std::move(reroll);
}

}  // namespace GameLogic
