/*
 * Answers a ranked battle request with the record of a fight against the save in its JSON, and
 * throws if no record comes back.
 */
#include "game/handlers/RankHandle.h"

#include <stdexcept>

#include "game/rank/RankCommon.h"
#include "protocol/codes/ShortNames.h"

namespace GameLogic {

void RankHandle::BindEvent() {
    Bind(&RankHandle::RANK_BATTLE);
}

CS_RANK_BATTLE_RSP RankHandle::RANK_BATTLE(const CS_RANK_BATTLE_REQ& req) {
    auto record = RankCommon::Battle(req.json());
    if (!record) throw std::invalid_argument("The opponent's save holds no role");

    CS_RANK_BATTLE_RSP rsp;
    *rsp.mutable_record() = std::move(*record);
    return rsp;
}

}  // namespace GameLogic
