#pragma once

#include <string>
#include <vector>

#include "config/ConfigManager.h"
#include "ui/framework/PageTypes.h"

/// Whom a skill strikes.
std::string GetTargetSelect(const SkillEffectConfig& config);
/// A line for each of the skill's blows.
std::string GetDamageString(const SkillEffectConfig& config);
/// Name, level, cost, cooldown, targets and damage of a skill at one level.
std::vector<InfoRow> GetSkillInfos(const SkillConfig& skill, std::uint32_t lv);
