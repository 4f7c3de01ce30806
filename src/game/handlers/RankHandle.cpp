#include "game/handlers/RankHandle.h"

#include <stdexcept>

#include "game/rank/RankCommon.h"
#include "protocol/codes/ShortNames.h"

namespace GameLogic {

void RankHandle::BindEvent() {
    Bind(&RankHandle::RANK_BATTLE);
}

CS_RANK_BATTLE_RSP RankHandle::RANK_BATTLE(const CS_RANK_BATTLE_REQ& req) {
    bool isStore = false;
    const auto save = JsonSql::GetJsonSql(req.json(), {}, isStore);
    if (!isStore) Debug::LogError("解析错误");

    const auto firstRole = save->SelectOne<DB_Role>();
    if (!firstRole) throw std::invalid_argument("The opponent's save holds no role");

    RankData opponent;
    opponent.Init(save, *firstRole);
    CS_RANK_BATTLE_RSP rsp;
    *rsp.mutable_record() = RankCommon::Battle(opponent);
    return rsp;
}

}  // namespace GameLogic
