#pragma once

#include "ui/framework/PageTypes.h"

/// The help that the skill list and a skill's popup have in common.
inline std::vector<HelpEntry> GetSkillUseHelp() {
    return {{"技能携带", "通过[角色]-[技能]界面可以装备技能,最多可以携带5个技能,优先级从上至下"},
            {"技能升级", "通过战斗可以提升所有携带技能的熟练度,提升技能等级可以提升技能伤害"}};
}
