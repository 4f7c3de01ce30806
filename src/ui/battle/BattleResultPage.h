#pragma once

#include "ui/framework/BasePage.h"

/// The outcome and the rewards of a replayed battle. A tap anywhere leads back to the hub.
class BattleResultPage : public OpenArgPage<GameProtocol::PB_BATTLE_RESULT> {
    void OnOpen(GameProtocol::PB_BATTLE_RESULT result) override;
};
