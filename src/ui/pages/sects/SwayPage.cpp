/*
 * Lists the sects from the client's server data, anew whenever the page regains focus, and offers
 * a help popup that explains the attribute groups from the config.
 */
#include "ui/pages/sects/SwayPage.h"

#include "client/mirrors/ServerDataManager.h"

void SwayPage::OnOpen() {
    BindClose();
    SetButtonAction("content/title/btnHelp", ShowHelp);
    RefreshList();
}

void SwayPage::RefreshList() {
    SetItemList("content/items", ServerDataManager::GetAllItem(),
                [this](const ServerDataManager::Ptr& clan, const Node& row) {
                    const auto type = static_cast<ClanType>(clan->type());
                    SetTextContent(row / "txtName", clan->name());
                    SetTextContent(row / "txtLv", "Lv.{0}", clan->lv());
                    // Both icons are set on each row, so at most one shows; a clan of neither type
                    // shows none.
                    SetActive(row / "icon_zheng", type == ClanType::ZhengDao);
                    SetActive(row / "icon_mo", type == ClanType::MoDao);
                });
}

void SwayPage::ShowHelp() {
    std::vector<HelpEntry> sections;
    for (const auto* group : ConfigManager::GetConfigs<AttrGroupConfig>()) {
        sections.push_back({group->Des, group->GetAttrsString()});
    }
    OpenHelpPage(std::move(sections));
}
