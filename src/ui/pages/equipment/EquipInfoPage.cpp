#include "ui/pages/equipment/EquipInfoPage.h"

#include "client/mirrors/BagManager.h"
#include "config/Refining.h"
#include "core/text/StringExtend.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"

namespace {

constexpr int AllSlotsWorn = -3;

int ShardsHeld() {
    return BagManager::GetItemCountByConfigId(ItemConst::EquipDecItemConfigId);
}

/// `attrAdd` is what refining has added, in ten-thousandths.
InfoRow DescribeEquipAttr(const PB_EQUIP_ATTR& attr, std::int64_t attrAdd) {
    const auto name = ConfigManager::GetAttrName(static_cast<BattleAttrType>(attr.attr_type()));
    const auto value = ConfigManager::GetEquipAttrValue(attr.attr_type(), attr.quality(), attr.lv());
    return {
        GameColor::WithQualityColor(name, static_cast<GameQualityType>(attr.quality())),
        fmt::format("{0}+<color={1}>({2})</color>", value, GameColor::Green, attrAdd * value / RateScale)};
}

}  // namespace

void EquipInfoPage::Dismantle(std::int64_t guid) {
    CS_EQUIP_DEC_REQ req;
    req.add_guids(guid);
    send().EQUIP_DEC(req);
}

void EquipInfoPage::OnOpen(EquipManager::Ptr equip) {
    equip_ = std::move(equip);
    SetButtonAction("mask", CloseCurPage);
    ScrollToTop("content/equip/attr/listContent");
    Show();
}

BasePage::Events EquipInfoPage::GetNetEvents() {
    return {Regist(&EquipInfoPage::McCsEquipUp), Regist(&EquipInfoPage::McCsEquipDown),
            Regist(&EquipInfoPage::McCsEquipDec), Regist(&EquipInfoPage::McCsEquipEnhance)};
}

void EquipInfoPage::Reload() {
    const auto current = EquipManager::GetEquipByGuid(equip_->guid());
    if (!current) return CloseSelf();
    equip_ = current;
    Show();
}

void EquipInfoPage::Show() {
    ShowTop();
    ShowAttrs();
    ShowButtons();
}

void EquipInfoPage::ShowTop() {
    const auto top = GetChild("content/equip/top");
    SetTextContent(top / "txtName", *equip_);
    SetTextContent(top / "type/txtValue", ConfigManager::GetEquipTypeName(equip_->type()));
    SetTextContent(top / "grade/txtValue", "{0}阶", equip_->lv());

    const auto setLock = [this](bool isOn) {
        if (isOn != equip_->is_lock()) Enhance(Refining::LockRequest);
    };
    SetToggle(top / "togLock", setLock, equip_->is_lock());
}

void EquipInfoPage::ShowAttrs() {
    const auto refinements = equip_->enhanced_count();
    const int attrAdd =
        refinements == 0 ? 0 : ConfigManager::Require<EquipMeltingConfig>(refinements).AttrAdd;
    std::vector<InfoRow> rows;
    for (const auto& attr : equip_->attrs()) rows.push_back(DescribeEquipAttr(attr, attrAdd));
    SetInfoRows("content/equip/attr/listContent", std::move(rows));

    SetTextContentAndColor("content/equip/attr/lblMat/txtValue",
                           fmt::format("{0}/{1}", ShardsHeld(), RefineCost()),
                           HasShards() ? GameColor::White : GameColor::Red);
}

void EquipInfoPage::ShowButtons() {
    std::vector<PageOption> buttons;
    if (equip_->equip_guid() != 0) {
        buttons.push_back({"卸下", [this] { SendForPiece(CS_EQUIP_DOWN_REQ()); }});
    } else {
        buttons.push_back({"装备", [this] { SendForPiece(CS_EQUIP_UP_REQ()); }});
    }
    buttons.push_back({"分解", [this] { ConfirmDismantle(); }});
    if (equip_->enhanced_count() < Refining::MaxCount) {
        const auto& next = ConfigManager::Require<EquipMeltingConfig>(equip_->enhanced_count() + 1);
        buttons.push_back(
            {fmt::format("精炼({0})", StringExtend::ToPercentage(next.SucRate)), [this] { Refine(); }});
    }
    SetButtons("content/equip/btns", std::move(buttons));
}

template <class Request>
void EquipInfoPage::SendForPiece(Request req) {
    req.set_guid(equip_->guid());
    send().Request(req);
}

void EquipInfoPage::Enhance(std::int32_t type) {
    CS_EQUIP_ENHANCE_REQ req;
    req.set_type(type);
    SendForPiece(req);
}

void EquipInfoPage::Refine() {
    if (!HasShards()) return ErrorTip("法宝碎片不足");
    Enhance(Refining::RefineRequest);
}

void EquipInfoPage::ConfirmDismantle() {
    const auto refinements = equip_->enhanced_count();
    OpenCommonConfirmPage(
        fmt::format("分解:{0}+{1}", equip_->name(), refinements),
        fmt::format("本次分解将获得{0}*法宝碎片", Refining::Yield(RefineCost(), refinements)),
        [guid = equip_->guid()](bool isConfirmed) {
            if (isConfirmed) Dismantle(guid);
        });
}

std::uint32_t EquipInfoPage::RefineCost() const {
    return Refining::Cost(equip_->quality(), equip_->lv());
}

bool EquipInfoPage::HasShards() const {
    return std::cmp_greater_equal(ShardsHeld(), RefineCost());
}

void EquipInfoPage::McCsEquipUp(const CS_EQUIP_UP_RSP& rsp) {
    if (rsp.ret() == AllSlotsWorn) return CommonTip("已到达当前等级的最大法宝佩戴数量");
    if (rsp.ret() != 0) return CommonTip(fmt::format("穿戴装备时出错:{0}", rsp.ret()));
    Reload();
}

void EquipInfoPage::McCsEquipDown(const CS_EQUIP_DOWN_RSP& rsp) {
    if (rsp.ret() != 0) return CommonTip(fmt::format("卸下装备时出错:{0}", rsp.ret()));
    Reload();
}

void EquipInfoPage::McCsEquipDec(const CS_EQUIP_DEC_RSP& rsp) {
    if (rsp.ret() != 0) return ErrorTip("分解失败!");
    CommonTip("分解成功!");
    CloseSelf();
    OpenRewardPage(rsp.rewards());
}

void EquipInfoPage::McCsEquipEnhance(const CS_EQUIP_ENHANCE_RSP& rsp) {
    if (rsp.type() == Refining::RefineRequest) {
        if (ReportRefusal(rsp, "精炼时发生错误:")) return;
        CommonTip(rsp.suc() ? "熔炼成功" : "熔炼失败");
    } else if (rsp.type() != Refining::LockRequest) {
        Engine::Log::Error(fmt::format("TODO:{0}", rsp.type()));
    }
    Reload();
}
