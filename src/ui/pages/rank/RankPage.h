#pragma once

#include "protocol/GameProtocol2.pb.h"
#include "ui/framework/BasePage.h"

/// The online ranking, and the player's own standing in it.
class RankPage : public NormalPage {
    void OnOpen() override;
    void OnReFocus() override { Refresh(); }
    Events GetChatEvents() override;

    void Refresh();
    static void Challenge();

    void McCsRankGetRandomTarget(const GameProtocol2::CS_RANK_GET_RANDOM_TARGET_RSP& rsp);
};
