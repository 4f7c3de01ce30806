/*
 * Builds the card of a skill from its config, with rows worked out for the level the pet has
 * reached.
 */
#include "ui/pages/pets/PetSkillInfoPage.h"

#include "engine/Log.h"
#include "ui/text/SkillText.h"

void PetSkillInfoPage::OnOpen(GameProtocol::PB_PET_SKILL skill) {
    const auto& config = ConfigManager::Require<SkillConfig>(skill.config_id());
    Engine::Log::Info(config.Name);
    ShowRecord({.title = "技能信息", .description = config.Des, .rows = GetSkillInfos(config, skill.lv())});
}
