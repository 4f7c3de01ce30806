#pragma once

#include <optional>

#include "ui/battle/Choreography.h"
#include "ui/framework/BasePage.h"

/// The hub's battle view. It replays one record at double speed, and then stays as it is until its owner
/// destroys it. It is on no page stack.
class BattleUI : public BasePage {
public:
    /// A new view under `parent`, from the template that `owner` holds as its "battleUIAsset".
    static Handle<BattleUI> Create(const Node& owner, const Node& parent);

    /// Starts the replay. `complete`, if there is one, runs at its end.
    void SetArg(GameProtocol::PB_BATTLE_RECORD record, Action complete = {});

private:
    void OnClose() override;
    Routine ExecuteBattle(GameProtocol::PB_BATTLE_RECORD record, Action complete);

    std::optional<Choreography> choreography_;
};
