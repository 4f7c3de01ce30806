/*
 * Serves one SHARE request whose type picks the operation: making a code from the session,
 * recording or fighting the player inside a code, or fighting or deleting a stored imprint. Codes
 * are parsed and checked in TakeCode, while the operations on imprints look the record up by guid.
 * Both kinds of fight meet in OnBattle, which sends the session's share formation against a single
 * unit built from a DB_Share.
 */
#include "game/handlers/ShareHandle.h"

#include "game/common/BattleCommon.h"
#include "game/share/ShareTools.h"
#include "protocol/codes/ShortNames.h"

namespace GameLogic {

void ShareHandle::BindEvent() {
    Bind(&ShareHandle::SHARE);
}

CS_SHARE_RSP ShareHandle::SHARE(const CS_SHARE_REQ& req) {
    auto rsp = Serve(req);
    // The type is set after Serve, so refusals carry it back as well as successes.
    rsp.set_type(req.type());
    return rsp;
}

CS_SHARE_RSP ShareHandle::Serve(const CS_SHARE_REQ& req) {
    switch (req.type()) {
        case MakeCode: {
            CS_SHARE_RSP rsp;
            rsp.set_content(GameShare::ShareTools::Share(session()));
            return rsp;
        }
        case RecordCode:
        case ChallengeCode: return TakeCode(req);
        case ChallengeImprint: return Challenge(req.guid());
        case DeleteImprint: return Delete(req.guid());
        default: return Refuse(-99, "未处理的操作:{}", req.type());
    }
}

CS_SHARE_RSP ShareHandle::TakeCode(const CS_SHARE_REQ& req) {
    const auto player = GameShare::ShareTools::Parse(req.content());
    if (!player) return Refuse(-21, "分享数据解析错误:{}", req.content());

    const auto owner = player->share_guid();
    if (owner == role_guid()) return Refuse(-22, "不能记录自己:{}", owner);
    if (player->role_lv() == 0) return Refuse(-23, "等级错误:{}", player->role_lv());

    // A challenge fights a temporary DB_Share and returns before the duplicate test, so an already
    // recorded player can still be fought by code.
    if (req.type() == ChallengeCode) {
        CS_SHARE_RSP rsp;
        *rsp.mutable_record() = OnBattle(DB_Share::Get(role_guid(), *player));
        return rsp;
    }

    // The match is on the sharing player's guid, so a newer code from that player is refused until
    // the old imprint is deleted.
    if (gameData().Exists<DB_Share>([owner](const DB_Share& share) { return share.share_guid == owner; })) {
        return Refuse(-24, "该guid已经记录过了:{}", owner);
    }
    gameData().Add(DB_Share::Get(role_guid(), *player));
    return {};
}

CS_SHARE_RSP ShareHandle::Challenge(std::int64_t guid) {
    const auto share = gameData().Find<DB_Share>(guid);
    if (!share) return Refuse(-31, "刻印数据不存在:{}", guid);

    CS_SHARE_RSP rsp;
    *rsp.mutable_record() = OnBattle(*share);
    if (rsp.record().result().atk_is_win()) {
        share->is_lock = false;
        gameData().UpdateData(*share);
    }
    return rsp;
}

CS_SHARE_RSP ShareHandle::Delete(std::int64_t guid) {
    const auto share = gameData().Find<DB_Share>(guid);
    if (!share) return Refuse(-41, "刻印数据不存在:{}", guid);

    gameData().Remove(*share);
    return {};
}

PB_BATTLE_RECORD ShareHandle::OnBattle(const DB_Share& share) {
    RoundBattle::BattleFormation imprint;
    imprint.InsertBySort({RoundBattle::BattleUnit::Create(share)});
    return BattleCommon::Fight(session().GetShareBattleFormation(), imprint);
}

}  // namespace GameLogic
