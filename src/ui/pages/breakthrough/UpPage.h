#pragma once

#include "ui/framework/BasePage.h"
#include "ui/pages/breakthrough/UpSucPage.h"

/// The attempt at the next level, with or without an item that betters the odds.
class UpPage : public OpenArgPage<LevelType> {
    void OnOpen(LevelType arg) override;
    Events GetNetEvents() override;
    void Refresh();
    void RefreshSelectItem();

    void ToggleItem();
    void BeginAttempt(int shownExp);
    void SendAttempt();
    void McCsUpLevel(const GameProtocol::CS_UP_LEVEL_RSP& rsp);
    std::vector<UpSucPageArg::Change> ListChanges() const;

    LevelType arg_ = LevelType::Cultivation;
    const ItemInfoConfig* curSelectItem_ = nullptr;
    /// As they were just before the attempt.
    GameBattleAttr lastGameBattleAttr_;
    const StateInfoConfig* lastStateConfig_ = nullptr;
};
