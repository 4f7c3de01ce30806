#pragma once

#include "protocol/GameProtocol2.pb.h"
#include "ui/framework/BasePage.h"

/// The opponents that the server has picked for the player to choose from.
class RankRandomPage : public OpenArgPage<GameProtocol2::CS_RANK_GET_RANDOM_TARGET_RSP> {
    void OnOpen(OpenArg rsp) override;
    void OnReFocus() override { Refresh(); }
    Events GetChatEvents() override;

    void Refresh();

    void McCsRankGetRandomTarget(const GameProtocol2::CS_RANK_GET_RANDOM_TARGET_RSP& rsp);

    std::vector<GameProtocol2::PB_RANK_ROLE> roles_;
};
