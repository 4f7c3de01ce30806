#pragma once

#include "ui/framework/BasePage.h"

/// The card of one of a pet's skills.
class PetSkillInfoPage : public OpenArgPage<GameProtocol::PB_PET_SKILL> {
    void OnOpen(GameProtocol::PB_PET_SKILL skill) override;
};
