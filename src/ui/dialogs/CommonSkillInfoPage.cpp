/*
 * Shows a skill's description from its configuration, and the rows that `GetSkillInfos` gives for
 * the level passed in, under a fixed title.
 */
#include "ui/dialogs/CommonSkillInfoPage.h"

#include "ui/text/SkillText.h"

void CommonSkillInfoPage::OnOpen(CommonSkillInfoPageArg arg) {
    const auto common = GetChild("content/common");
    BindClose(common / "btnClose");
    SetTextContent(common / "lblTitle", "技能信息");

    const auto& skill = ConfigManager::Require<SkillConfig>(arg.ConfigId);
    SetTextContent(common / "txtDes/Viewport/Content/text", skill.Des);
    SetInfoRows(common / "listContent", GetSkillInfos(skill, arg.Lv));
}
