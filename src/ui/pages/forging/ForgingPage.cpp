#include "ui/pages/forging/ForgingPage.h"

#include "client/mirrors/LevelManager.h"
#include "client/phone/GameReport.h"
#include "core/text/StringExtend.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/bag/ItemRow.h"
#include "ui/pages/equipment/EquipInfoPage.h"
#include "ui/text/CraftText.h"

namespace {

constexpr float ForgingSeconds = 1;

}  // namespace

void ForgingPage::OnOpen() {
    BindClose();
    SetButtonAction("content/btnForge", [this] { StartForging(); });
    Refresh();
}

BasePage::Events ForgingPage::GetNetEvents() {
    return {Regist(&ForgingPage::McCsEquipForge)};
}

void ForgingPage::Refresh() {
    SetItemList("content/mat/list", static_cast<int>(curSelectConfigs_.size()) + 1,
                RowRender(std::bind_front(&ForgingPage::ShowSlot, this)));
    ShowForecast();
    SetTextContent("content/txtLevel", GetForgingLevelText());
}

void ForgingPage::ShowSlot(int index, const Node& slot) {
    const bool isFilled = index < std::ssize(curSelectConfigs_);
    SetActive(slot / "icon", isFilled);
    SetActive(slot / "txtName", isFilled);
    SetActive(slot / "txtAdd", !isFilled);
    if (!isFilled) {
        SetButtonAction(slot, [this] { OpenMaterialList(); });
        return;
    }

    const auto* material = curSelectConfigs_[index];
    ShowItemRow(*this, slot, *material, false);
    SetButtonAction(slot, [this, material] { TakeBack(*material); });
}

void ForgingPage::ShowForecast() {
    std::int64_t power = 0;
    for (const auto* material : curSelectConfigs_) power += material->GetForgeValue();
    const int limit = ConfigManager::GetForgeValue(LevelManager::GetRoleState(),
                                                   LevelManager::GetLevel(LevelType::Forging));
    isLimitMaxPower_ = power > limit;

    std::vector<InfoRow> rows{
        {"成功率:", StringExtend::ToPercentage(GameConst::Forge_Success_Rate)},
        {"灵力值:", isLimitMaxPower_ ? fmt::format("<color={0}>{1}</color>/{2}", GameColor::Red, power, limit)
                                     : fmt::format("{0}/{1}", power, limit)},
    };
    for (int number = 1; const auto* material : curSelectConfigs_) {
        rows.push_back({fmt::format("词条{0}:", number++), material->GetAttrsString()});
    }
    SetInfoRows("content/result/listContent", std::move(rows));
}

void ForgingPage::OpenMaterialList() {
    OpenCommonListPage("材料列表", [this](const Node& items) {
        SetItemList(items, BagManager::GetForgeMats(), std::bind_front(&ForgingPage::ShowMaterial, this));
    });
}

void ForgingPage::ShowMaterial(const BagManager::Ptr& stack, const Node& row) {
    const auto* material = &ConfigManager::Require<ItemInfoConfig>(stack->config_id());
    SetTextContent(row / "txtName", material->GetColorName());
    SetTextContent(row / "txtCount", "{0}/{1} 灵力:{2}", TimesChosen(*material), stack->count(),
                   material->GetForgeValue());
    SetButtonAction(row, [this, material, held = stack->count()] { Choose(*material, held); });
}

void ForgingPage::Choose(const ItemInfoConfig& material, std::uint32_t held) {
    if (TimesChosen(material) >= held) return CommonTip("该道具已经使用完了");
    curSelectConfigs_.push_back(&material);
    Refresh();
    CloseCurPage();
}

void ForgingPage::TakeBack(const ItemInfoConfig& material) {
    const auto first = std::ranges::find(curSelectConfigs_, &material);
    if (first != curSelectConfigs_.end()) curSelectConfigs_.erase(first);
    Refresh();
}

std::int64_t ForgingPage::TimesChosen(const ItemInfoConfig& material) const {
    return std::ranges::count(curSelectConfigs_, &material);
}

void ForgingPage::StartForging() {
    if (curSelectConfigs_.empty()) return CommonTip("材料最少有一个");
    if (isLimitMaxPower_) return CommonTip("灵力值超出当前炼器等级上限");
    OpenProgressPage("锻造中", ForgingSeconds, [this] { Forge(); });
}

void ForgingPage::Forge() {
    CS_EQUIP_FORGE_REQ req;
    for (const auto* material : curSelectConfigs_) req.add_mats(material->Id);
    send().EQUIP_FORGE(req);
    GameReport::Forging();
}

void ForgingPage::McCsEquipForge(const CS_EQUIP_FORGE_RSP& rsp) {
    if (ReportRefusal(rsp, "锻造失败:")) return;
    CommonTip(rsp.is_success() ? "锻造成功" : "锻造失败");
    std::erase_if(curSelectConfigs_, [](const ItemInfoConfig* material) {
        return BagManager::GetItemCountByConfigId(material->Id) <= 0;
    });
    Refresh();
    if (rsp.is_success()) OpenTipPage<EquipInfoPage>(std::make_shared<PB_EQUIP>(rsp.equip()));
}
