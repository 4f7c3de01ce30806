/*
 * Shows one tower monster as a record sheet. The monster brings its level and skills, while its
 * name, icon, description and type are looked up in the config by its id.
 */
#include "ui/pages/tower/TowerUnitInfoPage.h"

#include "core/assets/GameAsset.h"

void TowerUnitInfoPage::OnOpen(TowerUnitInfoPageArg arg) {
    const auto& config = ConfigManager::Require<MonsterInfoConfig>(arg.monster.config_id);
    ShowRecord({.title = "妖兽",
                .icon = GameAsset::GetMonsterIcon(config),
                .description = config.Des,
                .rows = {{"名称:", config.Name},
                         {"类型:", config.GetTypeString()},
                         {"境界:", ConfigManager::GetLevelName(static_cast<int>(arg.monster.lv))},
                         {"技能:", GetSkillStr(arg.monster)}}});
}

std::string TowerUnitInfoPage::GetSkillStr(const TowerUnitInfo::Monster& monster) {
    // Each pair is a skill id followed by its level, so {7, 3} gives "Lv.3" and the coloured name
    // of skill 7.
    return JoinLines(monster.skills, [](const std::pair<int, int>& skill) {
        const auto [id, lv] = skill;
        return fmt::format("Lv.{0} {1}", lv, ConfigManager::Require<SkillConfig>(id).GetColorName());
    });
}
