/*
 * Lists the skills held by SkillManager, each row opening its skill's popup. The help is the text
 * shared with that popup, preceded by a note on where to obtain skills.
 */
#include "ui/pages/skills/SkillPage.h"

#include "ui/pages/skills/SkillHelp.h"
#include "ui/pages/skills/SkillInfoPage.h"

void SkillPage::OnOpen() {
    auto help = GetSkillUseHelp();
    help.insert(help.begin(), HelpEntry{"技能获取", "通过[坊市]-[灵石商人]可以购买新技能"});
    OpenList({.help = std::move(help)});
}

void SkillPage::RefreshList() {
    SetRows(SkillManager::GetAllSkills(), [this](const SkillManager::Ptr& skill, const Node& row) {
        const auto& config = ConfigManager::Require<SkillConfig>(skill->config_id());
        SetTextContentAndQualityColor(row / "txtName", config.Name, config.Quality, true);
        // The row keeps its own copy of the Ptr, because the lambda's `skill` is a reference.
        SetButtonAction(row, [skill] { OpenTipPage<SkillInfoPage>(skill); });
    });
}
