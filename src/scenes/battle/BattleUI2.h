#pragma once

#include <optional>

#include "scenes/DemoScene.h"
#include "scenes/battle/BattleFormation.h"
#include "ui/battle/Choreography.h"
#include "ui/framework/BasePage.h"

namespace RoundBattle::Client {

/// A battle view that makes its unit objects anew for every record, from its view's "battleUnitMono". It has
/// no round counter and no verdict.
class BattleUI2 : public BasePage {
public:
    /// Replays the record in place of the one that is playing.
    void PlayBattle(GameProtocol::PB_BATTLE_RECORD record);

private:
    void Awake() override;

    Routine Replay(GameProtocol::PB_BATTLE_RECORD record);
    void SetSide(std::uint32_t team, BattleFormation& side, const GameProtocol::PB_BATTLE_FORMATION& members);
    BattleFormation::Unit CreateBattleUnitMono(const Node& parent) const;

    std::optional<BattleFormation> atkFormation_;
    std::optional<BattleFormation> defFormation_;
    std::optional<Choreography> choreography_;
};

/// The view as a scene, in which A plays the stored record.
void OpenBattleUI2(const SceneOptions&);

}  // namespace RoundBattle::Client
