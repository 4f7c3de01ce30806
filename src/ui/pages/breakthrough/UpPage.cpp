/*
 * Lets the player attempt the next cultivation grade, with an optional item that raises the
 * chance. Refresh draws the level, experience and chance and binds the buttons; ToggleItem changes
 * the chosen item. An attempt goes from BeginAttempt through a progress page to SendAttempt, which
 * records the current attributes and realm before it sends. On success, McCsUpLevel has
 * ListChanges compare that record with the new values, and it refreshes the page after a failed
 * attempt too.
 */
#include "ui/pages/breakthrough/UpPage.h"

#include "client/mirrors/BagManager.h"
#include "client/mirrors/LevelManager.h"
#include "client/mirrors/RoleManager.h"
#include "core/text/StringExtend.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/role/ExpColor.h"

namespace {

constexpr float AttemptSeconds = 1;

}  // namespace

void UpPage::OnOpen(LevelType arg) {
    BindClose("content/btnClose");
    arg_ = arg;
    // These must be cleared before Refresh, which reads the chosen item; a null lastStateConfig_
    // means that no attempt has been sent since opening.
    curSelectItem_ = nullptr;
    lastGameBattleAttr_ = {};
    lastStateConfig_ = nullptr;
    Refresh();
}

BasePage::Events UpPage::GetNetEvents() {
    return {Regist(&UpPage::McCsUpLevel)};
}

void UpPage::Refresh() {
    if (arg_ != LevelType::Cultivation) return Engine::Log::Error("TODO:" + EnumName(arg_));

    const auto& grade = LevelManager::GetRoleGradeConfig();
    const int exp = LevelManager::GetExp(arg_);
    SetTextContent("content/list/txtCurLevel/txtValue", ConfigManager::GetLevelName(grade.Id));
    SetTextContentAndColor("content/list/txtCurExp/txtValue", fmt::format("{0}/{1}", exp, grade.UpExp),
                           GetExpColor(exp >= grade.UpExp));
    RefreshSelectItem();
    SetButtonAction("content/btnItem", [this] { ToggleItem(); });
    SetButtonAction("content/btnUp", [this, exp] { BeginAttempt(exp); });
}

void UpPage::RefreshSelectItem() {
    const auto& grade = LevelManager::GetRoleGradeConfig();
    // An item that is used up, or that does not help at this level, is dropped.
    const bool isHeld = curSelectItem_ && BagManager::GetItemCountByConfigId(curSelectItem_->Id) > 0;
    const auto addValue = isHeld ? curSelectItem_->IsCultivationUpProItem(grade.Id) : std::nullopt;
    if (!addValue) curSelectItem_ = nullptr;

    SetActive("content/btnItem/txtName", curSelectItem_ != nullptr);
    SetActive("content/btnItem/txtAdd", curSelectItem_ == nullptr);
    if (curSelectItem_) SetTextContent("content/btnItem/txtName", curSelectItem_->GetColorName());
    // Without an item the bonus is 0, so the grade's own chance is shown.
    SetTextContent("content/list/txtProba/txtValue",
                   StringExtend::ToPercentage(Numeric::WrapAdd(addValue.value_or(0), grade.UpProbability)));
}

void UpPage::ToggleItem() {
    // Exchange returns the old choice and clears it, so a tap with an item chosen only removes it;
    // the list opens at the next tap.
    if (std::exchange(curSelectItem_, nullptr)) return RefreshSelectItem();

    const auto showChoice = [this](const BagManager::Ptr& stack, const Node& row) {
        const auto* item = &ConfigManager::Require<ItemInfoConfig>(stack->config_id());
        // The list's rows are shared with pages that colour them.
        SetTextContentAndColor(row / "txtName", item->Name, Color::White());
        SetTextContent(row / "txtCount", "数量:{0}", stack->count());
        SetButtonAction(row, [this, item] {
            curSelectItem_ = item;
            CloseCurPage();
            RefreshSelectItem();
        });
    };
    OpenCommonListPage("选择突破道具", [this, showChoice](const Node& items) {
        SetItemList(items, BagManager::GetCultivationUpProItem(LevelManager::GetRoleLevel()), showChoice);
    });
}

void UpPage::BeginAttempt(int shownExp) {
    const auto& grade = LevelManager::GetRoleGradeConfig();
    if (shownExp < grade.UpExp) return CommonTip("修为不足");
    // Grade ids run in steps of one, so a missing config for the next id marks the last grade: at
    // grade 9 it looks for 10.
    if (!ConfigManager::TryGetConfig<GradeInfoConfig>(grade.Id + 1)) {
        return CommonTip("已经到达当前的最大等级:" + grade.Name);
    }
    OpenProgressPage("突破中", AttemptSeconds, [this] { SendAttempt(); });
}

void UpPage::SendAttempt() {
    // Taken before the request goes out, since a success changes these values and ListChanges
    // needs the old ones.
    lastGameBattleAttr_ = RoleManager::GetMergeBattleAttr();
    lastStateConfig_ = &LevelManager::GetRoleStateConfig();
    CS_UP_LEVEL_REQ req;
    // Without a choice the field stays unset.
    if (curSelectItem_) req.set_item_id(curSelectItem_->Id);
    send().UP_LEVEL(req);
}

void UpPage::McCsUpLevel(const CS_UP_LEVEL_RSP& rsp) {
    if (ReportRefusal(rsp, "突破失败:")) return;

    CommonTip(rsp.is_suc() ? "突破成功" : "突破失败");
    if (rsp.is_suc()) {
        OpenTipPage2<UpSucPage>({ConfigManager::GetLevelName(LevelManager::GetLevel(arg_)), ListChanges()});
    }
    // An attempt may use up the item or the experience whatever its outcome.
    Refresh();
}

std::vector<UpSucPageArg::Change> UpPage::ListChanges() const {
    std::vector<UpSucPageArg::Change> changes;
    if (!lastStateConfig_) return changes;

    const auto compareSlots = [&](const char* label, int before, int now) {
        // Unequal counts give one row: 3 before and 4 now read "3" and "4"; equal counts give
        // none.
        if (before != now) changes.push_back({label, std::to_string(before), std::to_string(now)});
    };
    const auto& realm = LevelManager::GetRoleStateConfig();
    compareSlots("法宝穿戴数量:", lastStateConfig_->EquipCount, realm.EquipCount);
    compareSlots("功法穿戴数量:", lastStateConfig_->GongfaCount, realm.GongfaCount);

    const auto attrs = RoleManager::GetMergeBattleAttr();
    for (const auto type : AllBattleAttrTypes) {
        const auto before = lastGameBattleAttr_[type];
        // The difference decides, so an attribute that stayed the same gets no row.
        if ((attrs[type] - before).GetModifiedValue() == 0) continue;
        changes.push_back(
            {ConfigManager::GetAttrName(type) + ":", before.ToString(), attrs[type].ToString()});
    }
    return changes;
}
