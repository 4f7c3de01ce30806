#pragma once

#include <memory>
#include <optional>

#include "game/rank/RankData.h"
#include "protocol/GameProtocol2.pb.h"
#include "ui/framework/BasePage.h"

struct RankInfoPageArg {
    /// Known to make a formation.
    std::shared_ptr<const GameLogic::RankData> rankData;
    std::uint32_t score = 0;
    /// The server's ticket, which goes back with the outcome, sealed under the seed.
    std::string encrypted;
    std::int32_t seed = 0;
};

/// A ranked opponent. The battle is fought here, and replayed once the server has accepted its outcome.
class RankInfoPage : public OpenArgPage<RankInfoPageArg> {
    void OnOpen(RankInfoPageArg arg) override;
    Events GetChatEvents() override;

    void Fight();
    std::string CreateBattleResult(bool isWin) const;

    void McCsRankBattleOver(const GameProtocol2::CS_RANK_BATTLE_OVER_RSP& rsp);

    RankInfoPageArg arg_;
    /// The player's standing when the page opened.
    GameProtocol2::PB_USER selfLast_;
    std::optional<GameProtocol::PB_BATTLE_RECORD> record_;
};
