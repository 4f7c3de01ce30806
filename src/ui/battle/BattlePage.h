#pragma once

#include <optional>

#include "ui/battle/Choreography.h"
#include "ui/framework/BasePage.h"

struct BattlePageArg {
    GameProtocol::PB_BATTLE_RECORD record;
    /// Runs after the last round, in place of the result page.
    Action customOverAction{};
};

/// Replays a battle that the player has started, as the only page. Its toggle doubles the game's time scale.
class BattlePage : public OpenArgPage<BattlePageArg> {
    void OnOpen(BattlePageArg arg) override;
    void OnClose() override;

    Routine ExecuteBattle(BattlePageArg arg);
    void ShowBattleRound(int round);

    std::optional<Choreography> choreography_;
};
