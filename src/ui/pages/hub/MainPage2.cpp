#include "ui/pages/hub/MainPage2.h"

#include "client/GameCache.h"
#include "client/Mirrors.h"
#include "core/events/EventSystem.h"
#include "core/maths/Numeric.h"
#include "core/time/Timer.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/battle/BattleUI.h"
#include "ui/pages/areas/MapPage2.h"
#include "ui/pages/sects/SwayPage.h"
#include "ui/pages/shop/ShopPage.h"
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

}  // namespace

void MainPage2::OnEnable() {
    using ZelvoGame::EventSystem;
    auto& events = allEvents_.emplace();
    events.Keep(Regist(&MainPage2::McCsBattleMonster));
    events.Keep(Regist(&MainPage2::McSyncUpdateRole));
    events.Keep(Regist(&MainPage2::McCsReceiveHangExp));
    events.Keep(Regist(&MainPage2::McSyncUpdateLevel));
    events.Keep(Regist(&MainPage2::McSyncUpdateEquipPlan));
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
    BindMenus();
    InitBtns();
    RefreshTopContent();
}

void MainPage2::InitBtns() {
    SetButtonAction("content/btns/btnMap", [] { OpenPage<MapPage2>(); });
    SetButtonAction("content/btns/btnShop", [] { OpenTipPage<ShopPage>(); });
    SetButtonAction("content/btns/btnClan", [] { OpenPage<SwayPage>(); });
}

void MainPage2::RefreshTopContent() {
    RefreshTopBar();

    const auto& area = ConfigManager::Require<BattleMapConfig>(RoleManager::role().battle_map_id());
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

void MainPage2::McSyncUpdateLevel(const SYNC_UPDATE_LEVEL& push) {
    const auto isCultivation = [](const PB_LEVEL& level) {
        return level.type() == static_cast<std::uint32_t>(LevelType::Cultivation);
    };
    if (std::ranges::any_of(push.list(), isCultivation)) RefreshTopContent();
}

void MainPage2::McSyncUpdateEquipPlan(const SYNC_UPDATE_EQUIP_PLAN& push) {
    const auto isShown = [](const PB_BATTLE_PLAN& plan) {
        return plan.index() == EquipPlanManager::PlanIndex;
    };
    if (std::ranges::any_of(push.list(), isShown)) RefreshTopContent();
}

void MainPage2::McCsReceiveHangExp(const CS_RECEIVE_HANG_EXP_RSP& rsp) {
    Engine::Log::Info(fmt::format("领取到修为:{}", rsp.exp()));
    RefreshTopContent();
}
