/*
 * Wires the buttons shared by the hub pages to the pages they open and fills the top bar from the
 * role. Most buttons go straight to a page through BindPage. The battle button opens a grid of
 * further entries instead, and the rank button checks the connection first. The buttons need
 * binding once per opening, while the top bar shows a snapshot and has to be refreshed when the
 * role changes.
 */
#include "ui/pages/hub/HubPage.h"

#include "client/GameApp.h"
#include "client/Mirrors.h"
#include "engine/view/Markup.h"
#include "ui/pages/bag/BagPage.h"
#include "ui/pages/equipment/EquipPage.h"
#include "ui/pages/formation/PreBattlePage.h"
#include "ui/pages/gongfa/GongFaPage.h"
#include "ui/pages/imprints/SharePage.h"
#include "ui/pages/life/LifePage.h"
#include "ui/pages/mall/MallPage.h"
#include "ui/pages/pets/PetPage.h"
#include "ui/pages/rank/RankPage.h"
#include "ui/pages/role/RolePage.h"
#include "ui/pages/settings/SetPage.h"
#include "ui/pages/skills/SkillPage.h"
#include "ui/pages/tasks/TaskPage.h"
#include "ui/pages/tower/TowerPage.h"

namespace {

// The page type is fixed at compile time, so the action captures nothing and can be stored in the
// option list. A new menu line needs just the type and a label.
template <class Page>
PageOption MenuEntry(const char* label) {
    return {label, [] { Navigation::OpenPage<Page>(); }};
}

void OpenBattleMenu(const Node& button) {
    OpenCommonGridPage("战斗",
                       {
                           MenuEntry<PreBattlePage>("备战"),
                           MenuEntry<PetPage>("灵兽"),
                           MenuEntry<SkillPage>("技能"),
                           MenuEntry<GongFaPage>("功法"),
                           MenuEntry<SharePage>("刻印"),
                       },
                       button);
}

// The ranking needs the server, so without a login the player gets a tip and the page doesn't
// open.
void OpenRank() {
    if (!GameApp::I()->IsLogin()) return ErrorTip("该玩法必须连接服务器才能进行");
    Navigation::OpenPage<RankPage>();
}

}  // namespace

void HubPage::BindMenus() {
    // The role page can be reached from here and from the bottom bar, as the task page can from
    // the content and the bottom bar. A change of target has to be made in both places.
    BindPage<RolePage>("top/safeArea/avatar");
    BindPage<SetPage>("top/safeArea/right/btnSet");

    BindPage<TaskPage>("content/btns/btnTask");
    BindPage<TowerPage>("content/btns/btnTower");
    SetButtonAction("content/btns/btnRank", OpenRank);
    BindPage<MallPage>("content/btns/btnMall");

    BindPage<RolePage>("bottom/btnRole");
    BindPage<BagPage>("bottom/btnBag");
    BindPage<LifePage>("bottom/btnLife");
    BindPage<EquipPage>("bottom/btnEquip");
    BindPage<GongFaPage>("bottom/btnGongFa");
    BindPage<SkillPage>("bottom/btnSkill");
    BindPage<TaskPage>("bottom/btnTask");
    // The node is looked up once at binding and kept in the action, which hands it on to the grid
    // page.
    SetButtonAction("bottom/btnBattle", [button = GetChild("bottom/btnBattle")] { OpenBattleMenu(button); });
}

void HubPage::RefreshTopBar() {
    const auto& role = RoleManager::role();
    const auto top = GetChild("top/safeArea");
    // A player's name is free text, so it goes through Literal to be shown as written and not read
    // as markup. The level name comes from the config and needs none.
    SetTextContent(top / "avatar/name/txtName", Engine::Markup::Literal(role.name()));
    SetTextContent(top / "avatar/level/txtName", ConfigManager::GetLevelName(LevelManager::GetRoleLevel()));
    SetMoneyText(top / "money/ls/txtCount", static_cast<std::int32_t>(role.ls()));
}
