/*
 * Turns an imprint into a fighter sheet and offers two buttons, to challenge it and to release it.
 * Both send the same kind of request with a different operation, and the answer's type tells
 * McCsShare which one it belongs to.
 */
#include "ui/pages/imprints/ShareInfoPage.h"

#include <algorithm>

#include "game/handlers/ShareHandle.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/fighter/FighterSheet.h"

using GameLogic::ShareHandle;

namespace {

FighterSheet SheetOf(const PB_SHARE& share) {
    FighterSheet sheet{share.name(), share.lv(), GameBattleAttr::GetGameBattleAttr(share)};
    for (const auto& [id, lv] : share.skill_id_lv()) sheet.skills.push_back({id, lv});
    // The order of a message's map differs from run to run.
    std::ranges::sort(sheet.skills, {}, &CommonSkillInfoPageArg::ConfigId);
    return sheet;
}

// Builds the request when the page opens and keeps a copy in the action, so a tap needs neither
// the imprint nor the page. The guid says which imprint is meant.
Action RequestFor(const PB_SHARE& share, ShareHandle::Operation operation) {
    CS_SHARE_REQ req;
    req.set_type(operation);
    req.set_guid(share.guid());
    return [req] { BasePage::send().SHARE(req); };
}

}  // namespace

void ShareInfoPage::OnOpen(ShareManager::Ptr share) {
    BindClose();
    // The pointer is used unchecked from here on, so the opener has to pass an imprint.
    ShowFighter(*this, SheetOf(*share));
    SetButtons("content/context/attr/btns", {{"挑战", RequestFor(*share, ShareHandle::ChallengeImprint)},
                                             {"解除", RequestFor(*share, ShareHandle::DeleteImprint)}});
}

BasePage::Events ShareInfoPage::GetNetEvents() {
    return {Regist(&ShareInfoPage::McCsShare)};
}

void ShareInfoPage::McCsShare(const CS_SHARE_RSP& rsp) {
    if (ReportRefusal(rsp, "刻印失败:")) return;
    // A released imprint has nothing left to show, so the popup closes. After a challenge it stays
    // open behind the battle.
    if (rsp.type() == ShareHandle::DeleteImprint) {
        CommonTip("解除成功!");
        CloseSelf();
    } else if (rsp.type() == ShareHandle::ChallengeImprint) {
        OpenBattlePage(rsp.record());
    }
}
