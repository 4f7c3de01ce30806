#pragma once

#include "game/handlers/BaseHandle.h"

namespace GameLogic {

/// Share codes, and the imprints of other players that are recorded from them.
class ShareHandle final : public BaseHandle {
public:
    /// The `type` of a request.
    enum Operation : std::uint32_t {
        MakeCode = 1,
        RecordCode = 2,
        ChallengeImprint = 3,
        DeleteImprint = 4,
        ChallengeCode = 5
    };

private:
    using Response = GameProtocol::CS_SHARE_RSP;

    void BindEvent() override;

    Response SHARE(const GameProtocol::CS_SHARE_REQ& req);
    Response Serve(const GameProtocol::CS_SHARE_REQ& req);
    Response TakeCode(const GameProtocol::CS_SHARE_REQ& req);
    Response Challenge(std::int64_t guid);
    Response Delete(std::int64_t guid);

    /// The player alone against an imprint. It pays nothing and counts for nothing.
    GameProtocol::PB_BATTLE_RECORD OnBattle(const DB_Share& share);
};

}  // namespace GameLogic
