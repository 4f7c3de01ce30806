#include "ui/pages/hub/MainPage2.h"

#include "client/GameApp.h"
#include "client/GameCache.h"
#include "client/Mirrors.h"
#include "core/EventSystem.h"
#include "core/Numeric.h"
#include "core/Timer.h"
#include "engine/Log.h"
#include "protocol/ShortNames.h"
#include "ui/battle/BattleUI.h"
#include "ui/pages/areas/MapPage2.h"
#include "ui/pages/bag/BagPage.h"
#include "ui/pages/equipment/EquipPage.h"
#include "ui/pages/gongfa/GongFaPage.h"
#include "ui/pages/imprints/SharePage.h"
#include "ui/pages/life/LifePage.h"
#include "ui/pages/mall/MallPage.h"
#include "ui/pages/rank/RankPage.h"
#include "ui/pages/role/RolePage.h"
#include "ui/pages/sects/SwayPage.h"
#include "ui/pages/settings/SetPage.h"
#include "ui/pages/shop/ShopPage.h"
#include "ui/pages/skills/SkillPage.h"
#include "ui/pages/tasks/TaskPage.h"
#include "ui/pages/tower/TowerPage.h"
#include "ui/widgets/ChatList.h"

namespace {

constexpr float RestBetweenBattles = 1;

/// The battle strength as a share of 100, which it can exceed.
float GradeShare() {
    return static_cast<float>(RoleManager::role().battle_map_grade()) / 100;
}

float BaseDropRate() {
    switch (static_cast<BattleType>(EquipPlanManager::GetBattleType(EquipPlanManager::PlanIndex))) {
        case BattleType::Simple: return 0.5f;
        case BattleType::Normal: return 1;
    }
    return 0;
}

void OpenBattleMenu() {
    OpenCommonGridPage("战斗", {
                                   {"备战", {}},

                                   {"灵兽", {}},

                                   {"技能", [] { Navigation::OpenPage<SkillPage>(); }},

                                   {"功法", [] { Navigation::OpenPage<GongFaPage>(); }},

                                   {"刻印", [] { Navigation::OpenPage<SharePage>(); }},
                               });
}

void OpenRank() {
    if (!GameApp::I()->IsLogin()) return ErrorTip("该玩法必须连接服务器才能进行");
    Navigation::OpenPage<RankPage>();
}

}  // namespace

void MainPage2::OnEnable() {
    using ZelvoGame::EventSystem;
    auto& events = allEvents_.emplace();
    events.Keep(Regist(&MainPage2::McCsBattleMonster));
    events.Keep(Regist(&MainPage2::McSyncUpdateRole));
    events.Keep(Regist(&MainPage2::McCsReceiveHangExp));
    events.Keep(EventSystem::RegistEvent(GameEventCode::OnGetChatMessage, [this] { OnGetChatMessage(); }));
    events.Keep(EventSystem::RegistEvent(GameEventCode::OnRemoveTopChatMessage,
                                         [this] { OnRemoveTopChatMessage(); }));
}

void MainPage2::OnOpen() {
    chatList_ = GetWidget<ChatList>("chat2/list");
    chatList_->SetContent(GameCache::GetMessageCount(),
                          [this](int index, const Node& row) { RefreshMessageContet(index, row); });
    battleContent_ = GetChild("battle/content");
    RequestBattle();
    InitBottom();
    InitBtns();
    RefreshTopContent();
}

void MainPage2::InitBottom() {
    SetButtonAction("bottom/btnRole", [] { OpenPage<RolePage>(); });

    SetButtonAction("bottom/btnBag", [] { OpenPage<BagPage>(); });

    SetButtonAction("bottom/btnLife", [] { OpenPage<LifePage>(); });

    SetButtonAction("bottom/btnEquip", [] { OpenPage<EquipPage>(); });
    SetButtonAction("bottom/btnGongFa", [] { OpenPage<GongFaPage>(); });
    SetButtonAction("bottom/btnSkill", [] { OpenPage<SkillPage>(); });

    SetButtonAction("bottom/btnTask", [] { OpenPage<TaskPage>(); });
    SetButtonAction("bottom/btnBattle", OpenBattleMenu);
}

void MainPage2::InitBtns() {
    SetButtonAction("content/btns/btnMap", [] { OpenPage<MapPage2>(); });
    SetButtonAction("content/btns/btnTask", [] { OpenPage<TaskPage>(); });

    SetButtonAction("content/btns/btnTower", [] { OpenPage<TowerPage>(); });
    SetButtonAction("content/btns/btnRank", OpenRank);
    SetButtonAction("content/btns/btnMall", [] { OpenPage<MallPage>(); });

    SetButtonAction("content/btns/btnShop", [] { OpenTipPage<ShopPage>(); });

    SetButtonAction("content/btns/btnClan", [] { OpenPage<SwayPage>(); });
}

void MainPage2::RefreshTopContent() {
    const auto& role = RoleManager::role();
    const auto top = GetChild("top/safeArea");
    SetTextContent(top / "avatar/name/txtName", role.name());
    SetTextContent(top / "avatar/level/txtName", ConfigManager::GetLevelName(LevelManager::GetRoleLevel()));
    SetMoneyText(top / "money/ls/txtCount", static_cast<std::int32_t>(role.ls()));
    SetButtonAction(top / "right/btnSet", [] { OpenPage<SetPage>(); });
    SetButtonAction(top / "avatar", [] { OpenPage<RolePage>(); });

    const auto& area = ConfigManager::Require<BattleMapConfig>(role.battle_map_id());
    SetTextContent("battle/txtMapName", "[{}]", area.NodeName);
    SetProgressBar("battle/txtMapName/progress", GradeShare());
    SetTextContent("battle/txtBattleInfo", GetBattleInfoString());
}

std::string MainPage2::GetBattleInfoString() {
    const float rate = (BaseDropRate() + GradeShare()) * 100;
    return fmt::format("战斗强度:{0}/200\n额外掉落率:{1}%", RoleManager::role().battle_map_grade(),
                       Numeric::Truncate(rate));
}

void MainPage2::RefreshMessageContet(int index, const Node& row) {
    auto message = GameCache::GetMessage(index);
    message.content = GetColorText(message.content, Color::White());
    SetTextContent(row / "txtContent", message.ToString());
}

void MainPage2::OnGetChatMessage() {
    chatList_->Add();
    Engine::Log::Info("OnGetChatMessage");
}

void MainPage2::OnRemoveTopChatMessage() {
    chatList_->RemoveTop();
    Engine::Log::Info("OnRemoveTopChatMessage");
}

void MainPage2::RequestBattle() {
    send().BATTLE_MONSTER(CS_BATTLE_MONSTER_REQ());
}

void MainPage2::McCsBattleMonster(const CS_BATTLE_MONSTER_RSP& rsp) {
    if (lastBattleUI_) lastBattleUI_->Destroy();
    const auto view = BattleUI::Create(gameObject(), battleContent_);
    lastBattleUI_ = view->gameObject();
    view->SetArg(rsp.record(), [this, rewards = rsp.record().result().rewards()] {
        RewardTip(rewards);
        Timer::Wait(*this, RestBetweenBattles, RequestBattle);
    });
}

void MainPage2::McCsReceiveHangExp(const CS_RECEIVE_HANG_EXP_RSP& rsp) {
    Engine::Log::Info(fmt::format("领取到修为:{}", rsp.exp()));
    RefreshTopContent();
}
