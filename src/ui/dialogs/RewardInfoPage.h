#pragma once

#include "ui/framework/BasePage.h"

/// Lists what the player has just gained.
class RewardInfoPage : public OpenArgPage<std::vector<GameProtocol::PB_REWARD>> {
    void OnOpen(std::vector<GameProtocol::PB_REWARD> rewards) override;
};
