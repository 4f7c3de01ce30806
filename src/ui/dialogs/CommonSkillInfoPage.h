#pragma once

#include "ui/framework/BasePage.h"

struct CommonSkillInfoPageArg {
    std::uint32_t ConfigId = 0;
    std::uint32_t Lv = 0;
};

/// The card of a skill that somebody else has.
class CommonSkillInfoPage : public OpenArgPage<CommonSkillInfoPageArg> {
    void OnOpen(CommonSkillInfoPageArg arg) override;
};
