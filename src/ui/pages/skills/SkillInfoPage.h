#pragma once

#include "client/mirrors/SkillManager.h"
#include "ui/framework/BasePage.h"

/// One skill.
class SkillInfoPage : public OpenArgPage<SkillManager::Ptr> {};
