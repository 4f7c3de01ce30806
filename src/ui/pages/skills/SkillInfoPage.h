#pragma once

#include "client/mirrors/SkillManager.h"
#include "ui/framework/BasePage.h"

/// One skill at its current level, where proficiency is spent on the next.
class SkillInfoPage : public OpenArgPage<SkillManager::Ptr> {
    void OnOpen(SkillManager::Ptr skill) override;
    Events GetNetEvents() override;

    void ShowCommon();
    void LevelUp(std::int64_t upExp);
    void McCsUpSkillLevel(const GameProtocol::CS_UP_SKILL_LEVEL_RSP& rsp);

    SkillManager::Ptr arg_;
};
