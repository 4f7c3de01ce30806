/*
 * Lists the imprints held and trades them as text codes. Share asks the server for a code, which
 * comes back to McCsShare and goes through HandOut to a dialog and the clipboard. Receive takes a
 * code from a dialog, Record checks it and sends it, and the answer redraws the list. Both
 * directions use one request and one answer, told apart by their type.
 */
#include "ui/pages/imprints/SharePage.h"

#include "client/mirrors/RoleManager.h"
#include "client/mirrors/ShareManager.h"
#include "client/phone/JavaManager.h"
#include "core/assets/GameAsset.h"
#include "engine/Log.h"
#include "engine/view/Markup.h"
#include "game/handlers/ShareHandle.h"
#include "game/share/ShareTools.h"
#include "protocol/codes/ShortNames.h"
#include "ui/dialogs/CommonInputPage.h"
#include "ui/pages/imprints/ShareInfoPage.h"

using Engine::Markup::Literal;
using GameLogic::ShareHandle;

void SharePage::OnOpen() {
    // The second help text names the limit of 10 in words, so it has to change along with
    // MaxImprints.
    OpenList(
        {.help = {{"分享刻印", "通过[分享]按钮可以将自己的角色属性生成刻印数据,通过复制的方法分享给他人"},
                  {"接收刻印", "通过[接收]按钮可以将他人的刻印数据收集起来,最多可以收取10个刻印数据"},
                  {"刻印解锁", "通过挑战刻印数据可以解锁该数据,解锁后可以协助自己进行战斗"}}});
    SetButtonAction("content/btns/btnShare", Share);
    SetButtonAction("content/btns/btnReceive", Receive);
}

void SharePage::RefreshList() {
    SetRows(ShareManager::GetAllShare(), [this](const ShareManager::Ptr& share, const Node& row) {
        SetImageSprite(row / "icon", GameAsset::GetPlayerIcon());
        SetTextContent(row / "txtName", "Lv.{0} {1}", share->lv(), Literal(share->name()));
        // An unlocked imprint gets an empty text, so the mark doesn't linger when the list is
        // redrawn after a challenge.
        SetTextContent(row / "txtCount", share->is_lock() ? "未挑战" : "");
        SetButtonAction(row, [share] { OpenTipPage<ShareInfoPage>(share); });
    });
}

BasePage::Events SharePage::GetNetEvents() {
    return {Regist(&SharePage::McCsShare)};
}

void SharePage::Share() {
    CS_SHARE_REQ req;
    req.set_type(ShareHandle::MakeCode);
    send().SHARE(req);
}

void SharePage::Receive() {
    // Checked before the dialog opens, so nobody enters a code in vain: nine imprints let it open,
    // ten don't.
    if (ShareManager::GetShareCount() >= MaxImprints) {
        return ErrorTip(fmt::format("刻印数量已达上限:{}", MaxImprints));
    }
    // Cancelling drops the text. The dialog starts with what the clipboard holds, which suits a
    // code just copied.
    const auto answer = [](bool isConfirmed, const std::string& code) {
        if (isConfirmed) Record(code);
    };
    OpenTipPage2<CommonInputPage>({"接收刻印", JavaManager::GetTextFromClipboard(), answer});
}

void SharePage::Record(const std::string& code) {
    // Parsed here to find errors and the owner before anything is sent. An unreadable code gives
    // an empty result.
    const auto player = GameLogic::GameShare::ShareTools::Parse(code);
    if (!player) return ErrorTip("错误的刻印数据");

    const auto owner = player->share_guid();
    if (owner == RoleManager::role().guid()) return ErrorTip("不能刻印自己");
    // Compares `share_guid`, the owner's id, and not `guid`, which names the imprint itself in
    // requests. One owner can thus be held once, even if the new code differs from the old.
    if (ShareManager::Get([owner](const PB_SHARE& share) { return share.share_guid() == owner; })) {
        return ErrorTip("该角色已经刻印过了:" + Literal(player->role_name()));
    }

    CS_SHARE_REQ req;
    req.set_type(ShareHandle::RecordCode);
    // The text goes out as entered. The parsed form served just the checks above.
    req.set_content(code);
    send().SHARE(req);
}

void SharePage::HandOut(const std::string& code) {
    // Opened without an answer callback, since the dialog is there to show the code and nothing
    // follows from closing it.
    OpenTipPage2<CommonInputPage>({"分享刻印", code});
    JavaManager::CopyTextToClipboard(code);
    CommonTip("已复制到剪贴板");
}

void SharePage::McCsShare(const CS_SHARE_RSP& rsp) {
    if (ReportRefusal(rsp, "刻印时出错:")) return;
    switch (rsp.type()) {
        case ShareHandle::MakeCode: return HandOut(rsp.content());
        // The new imprint appears through this redraw, which reads ShareManager again.
        case ShareHandle::RecordCode: CommonTip("刻印成功!"); return RefreshList();
        default: return Engine::Log::Error(fmt::format("TODO:{}", rsp.type()));
    }
}
