#include "ui/pages/gongfa/GongFaPage.h"

#include "core/text/NumberText.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/gongfa/GongFaInfoPage.h"
#include "ui/pages/gongfa/GongFaProgress.h"

void GongFaPage::OnOpen() {
    OpenList({});
}

BasePage::Events GongFaPage::GetNetEvents() {
    return {Regist(&GongFaPage::McCsSetGongfa), Regist(&GongFaPage::McCsTestRandomGongfa)};
}

void GongFaPage::RefreshList() {
    auto methods = GongFaManager::GetAllItem();
    GongFaManager::Sort(methods);
    SetRows(std::move(methods), std::bind_front(&GongFaPage::ShowRow, this));
}

void GongFaPage::ShowRow(const GongFaManager::Ptr& gongFa, const Node& row) {
    const auto& config = ConfigManager::Require<GongFaInfoConfig>(gongFa->config_id());
    const auto progress = NumberText::Percent(GetGongFaProgress(gongFa->exp(), config.GetExp()));
    const bool isEquipped = static_cast<GongFaEquipType>(gongFa->equip_type()) != GongFaEquipType::UnEquip;
    SetTextContentAndQualityColor(row / "txtName", fmt::format("{0} ({1})", config.Name, progress),
                                  config.Quality, true);
    SetTextContent(row / "txtState", isEquipped ? "已装备" : "");
    SetButtonAction(row, [gongFa] { OpenTipPage<GongFaInfoPage>(gongFa); });
}

void GongFaPage::McCsSetGongfa(const CS_SET_GONGFA_RSP& rsp) {
    if (rsp.ret() != 0) return CommonTip(fmt::format("设置功法失败:{0}", rsp.ret()));
    RefreshList();
}

void GongFaPage::McCsTestRandomGongfa(const CS_TEST_RANDOM_GONGFA_RSP& rsp) {
    Engine::Log::Info(fmt::format("获取成功:{0}", rsp.id()));
    RefreshList();
}
