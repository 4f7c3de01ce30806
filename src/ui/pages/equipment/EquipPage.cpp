#include "ui/pages/equipment/EquipPage.h"

#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/equipment/EquipInfoPage.h"
#include "ui/text/ItemText.h"

namespace {

/// The types of the tabs that follow "全部".
constexpr std::array TabEquipTypes{EquipType::Attack, EquipType::Defense, EquipType::Support};

EquipManager::List EquipsOfTab(int tab) {
    auto equips = tab == 0 ? EquipManager::GetAllEquip()
                           : EquipManager::GetEquipsByType(ToInt(TabEquipTypes.at(tab - 1)));
    std::ranges::stable_sort(equips, {}, [](const EquipManager::Ptr& equip) {
        return std::pair(equip->equip_guid() == 0, equip->equip_guid());
    });
    return equips;
}

}  // namespace

void EquipPage::OnOpen() {
    OpenBulkList({"全部", "攻击型", "防御型", "辅助型"},
                 {{"法宝获取", "通过[炼器]可以炼制新的法宝"},
                  {"法宝碎片", "通过[分解]法宝可以获取法宝碎片,法宝碎片可以用于精炼法宝"}});
}

BasePage::Events EquipPage::GetNetEvents() {
    return {Regist(&EquipPage::McCsEquipDec), Regist(&EquipPage::McCsTestRandomEquip)};
}

void EquipPage::RefreshList() {
    SetRows(EquipsOfTab(curTabIndex()), std::bind_front(&EquipPage::ShowRow, this));
}

void EquipPage::ShowRow(const EquipManager::Ptr& equip, const Node& row) {
    const bool isWorn = equip->equip_guid() != 0;
    const auto name = GetEquipName(*equip) + LockMark(equip->is_lock());

    SetTextContentAndQualityColor(row / "txtName", name, equip->quality(), true);
    SetActive(row / "txtState", isWorn);
    SetButtonAction(row, [equip] { OpenTipPage<EquipInfoPage>(equip); });
    BindTick(row, isWorn || equip->is_lock(), [guid = equip->guid()] { EquipInfoPage::Dismantle(guid); });
}

void EquipPage::McCsEquipDec(const CS_EQUIP_DEC_RSP& rsp) {
    ReportRefusal(rsp, "分解失败:");
    RefreshSoon();
}

void EquipPage::McCsTestRandomEquip(const CS_TEST_RANDOM_EQUIP_RSP& rsp) {
    Engine::Log::Info("获取法宝:" + rsp.equip().Utf8DebugString());
    RefreshList();
}
