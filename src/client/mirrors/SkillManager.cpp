/*
 * Mirrors the player's skills and answers which of them exist or are still free for a battle plan.
 */
#include "client/mirrors/SkillManager.h"

#include "client/mirrors/EquipPlanManager.h"
#include "protocol/codes/ShortNames.h"

SkillManager::SkillManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::skills) {
    // Pushes are matched by config_id, whereas GetSkill and the battle plan go by guid.
    Follow<SYNC_UPDATE_SKILL, SYNC_ADD_SKILL, SYNC_DELETE_SKILL>(&PB_SKILL::config_id);
}

SkillManager::List SkillManager::GetAllUnEquipSkills(std::int64_t planIndex) {
    const auto used = EquipPlanManager::GetSkillPlan(planIndex);
    return Where([&](const PB_SKILL& skill) { return std::ranges::find(used, skill.guid()) == used.end(); });
}

SkillManager::Ptr SkillManager::GetSkill(std::int64_t guid) {
    return FirstWith(&PB_SKILL::guid, guid);
}

bool SkillManager::IsExist(std::int64_t configId) {
    return FirstWith(&PB_SKILL::config_id, configId) != nullptr;
}
