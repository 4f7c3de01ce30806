/*
 * Runs an endless loop of idle battles and keeps the header, the chat log and the common tip in
 * order around it. RequestBattle asks for a battle, McCsBattleMonster plays the answer, and the
 * end of the playback starts a short rest and then the next request. Pushes from the server redraw
 * the header through RefreshTopContent. In LateUpdate the page compares the tip's place with the
 * header's texts and hides those it overlaps.
 */
#include "ui/pages/hub/MainPage2.h"

#include "client/GameCache.h"
#include "client/Mirrors.h"
#include "core/events/EventSystem.h"
#include "core/maths/Numeric.h"
#include "core/time/Timer.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/battle/BattleUI.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/areas/MapPage2.h"
#include "ui/pages/sects/SwayPage.h"
#include "ui/pages/shop/ShopPage.h"
#include "ui/widgets/ChatList.h"

namespace {

// Passed to Timer::Wait between the rewards of one battle and the request for the next.
constexpr float RestBetweenBattles = 1;

/// The battle strength as a share of 100, which it can exceed.
float GradeShare() {
    // The cast comes before the division: a grade of 150 gives 1.5, where whole numbers would give
    // 1.
    return static_cast<float>(RoleManager::role().battle_map_grade()) / 100;
}

// The part of the drop bonus that depends on the battle type of the current plan: half for Simple,
// the whole for Normal, and nothing for any other value.
float BaseDropRate() {
    switch (static_cast<BattleType>(EquipPlanManager::GetBattleType(EquipPlanManager::PlanIndex))) {
        case BattleType::Simple: return 0.5f;
        case BattleType::Normal: return 1;
    }
    return 0;
}

/// The stretch of the canvas from left to right that an item of that width covers.
std::pair<float, float> Across(const Node& node, float width) {
    // The position is taken as the middle of the item, so one at 100 with a width of 40 covers 80
    // to 120.
    const float centre = node->view().Position().x;
    return {centre - width / 2, centre + width / 2};
}

/// The same for the letters of a text, which start at its left unless they fill it.
std::pair<float, float> LettersAcross(const Node& text) {
    const auto size = text->view().Size().x;
    const auto [left, right] = Across(text, size);
    // A view without a `contentWidth` counts as full. With a left edge at 50, a width of 200 and
    // letters of 80, the result is 50 to 130.
    const auto letters = static_cast<float>(text->view().GetOr<double>("contentWidth", size));
    return letters < size ? std::pair(left, left + letters) : std::pair(left, right);
}

}  // namespace

void MainPage2::OnEnable() {
    using ZelvoGame::EventSystem;
    // Starts a new set in place of any earlier one. OnDisable drops it, so the registrations last
    // from one enabling to the next disabling.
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
    // Fills in the messages cached so far. Later ones reach the list one by one through the two
    // chat events.
    chatList_->SetContent(GameCache::GetMessageCount(),
                          [this](int index, const Node& row) { RefreshMessageContet(index, row); });
    // Must be set before the request, because the answer builds its battle view inside this node.
    battleContent_ = GetChild("battle/content");
    RequestBattle();
    BindMenus();
    InitBtns();
    RefreshTopContent();
}

void MainPage2::OnDisable() {
    allEvents_.reset();
    // Whatever page takes the hub's place has its tip where a title would be.
    if (const auto tip = UIManager::ShownCommonTip()) LiftTip(tip, 0);
}

void MainPage2::LateUpdate() {
    const auto tip = UIManager::ShownCommonTip();
    // No current page means that the hub itself is on show.
    const bool isOverHub = tip && !UIManager::GetCurPage();
    if (tip) LiftTip(tip, isOverHub ? gameObject()->view().GetOr<double>("tipLift") : 0);
    // The flag gives one more pass after the tip has gone or another page has opened. That pass
    // gets an empty node, brings the texts back and clears the flag, after which frames without a
    // tip cost nothing here.
    if (isOverHub || isHeaderGivingWay_) ClearTheHeaderFor(isOverHub ? tip / "content" : Node{});
}

void MainPage2::LiftTip(const Node& tip, double lift) {
    // Runs every frame while a tip is up, so the attribute is written just when it changes.
    if (tip->view().GetOr<double>("lift") != lift) tip->view().Set("lift", lift);
}

void MainPage2::ClearTheHeaderFor(const Node& tip) {
    // Pairs the node that has to give way with the stretch it really covers, which may be measured
    // on another node, as for the round.
    std::vector<std::pair<Node, std::pair<float, float>>> texts;
    for (const auto* path : {"battle/txtMapName", "battle/txtBattleInfo"}) {
        const auto text = GetChild(path);
        texts.emplace_back(text, LettersAcross(text));
    }
    // There is no battle view until the first answer has come.
    if (lastBattleUI_) {
        const auto round = lastBattleUI_ / "round";
        texts.emplace_back(round, LettersAcross(round / "text"));
        const auto banners = lastBattleUI_ / "SkillName";
        // The banners' node is measured by its `bannerWidth` and not by its own size.
        texts.emplace_back(banners, Across(banners, banners->view().GetOr<double>("bannerWidth")));
    }
    // The empty pair is never compared, since the test below stops at a missing tip.
    const auto across = tip ? Across(tip, tip->view().Size().x) : std::pair<float, float>();
    for (const auto& [text, stretch] : texts) {
        // Two stretches overlap when each begins before the other ends. A text from 80 to 120
        // gives way to a tip from 110 to 200, but not to one from 120 to 200, which merely touches
        // it.
        const bool givesWay = tip && stretch.first < across.second && across.first < stretch.second;
        if (text->view().GetOr<bool>("givesWay") != givesWay) text->view().Set("givesWay", givesWay);
    }
    isHeaderGivingWay_ = static_cast<bool>(tip);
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
    // For example, a Normal plan at grade 150 gives (1 + 1.5) * 100, shown as 250%. Any fraction
    // is cut off, not rounded.
    const float rate = (BaseDropRate() + GradeShare()) * 100;
    return fmt::format("战斗强度:{0}/200\n额外掉落率:{1}%", RoleManager::role().battle_map_grade(),
                       Numeric::Truncate(rate));
}

void MainPage2::RefreshMessageContet(int index, const Node& row) {
    // A copy, so that the colouring below stays out of the cached message and isn't added again at
    // the next drawing.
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

// Static and without arguments, so that the timer can call it directly to keep the loop going.
void MainPage2::RequestBattle() {
    send().BATTLE_MONSTER(CS_BATTLE_MONSTER_REQ());
}

void MainPage2::McCsBattleMonster(const CS_BATTLE_MONSTER_RSP& rsp) {
    // The finished battle stays on show through the rest and goes when the next one arrives.
    // Without this the views would pile up in the same node.
    if (lastBattleUI_) lastBattleUI_->Destroy();
    const auto view = BattleUI::Create(gameObject(), battleContent_);
    lastBattleUI_ = view->gameObject();
    // The rewards are copied into the callback, because the answer is gone by the time the battle
    // has played to its end.
    view->SetArg(rsp.record(), [this, rewards = rsp.record().result().rewards()] {
        RewardTip(rewards);
        Timer::Wait(*this, RestBetweenBattles, RequestBattle);
    });
}

void MainPage2::McSyncUpdateLevel(const SYNC_UPDATE_LEVEL& push) {
    const auto isCultivation = [](const PB_LEVEL& level) {
        return level.type() == static_cast<std::uint32_t>(LevelType::Cultivation);
    };
    // Levels of other types don't appear in the header, so a push without a cultivation level is
    // ignored.
    if (std::ranges::any_of(push.list(), isCultivation)) RefreshTopContent();
}

void MainPage2::McSyncUpdateEquipPlan(const SYNC_UPDATE_EQUIP_PLAN& push) {
    // The drop bonus reads the battle type of this one plan, so changes to other plans don't
    // matter here.
    const auto isShown = [](const PB_BATTLE_PLAN& plan) {
        return plan.index() == EquipPlanManager::PlanIndex;
    };
    if (std::ranges::any_of(push.list(), isShown)) RefreshTopContent();
}

void MainPage2::McCsReceiveHangExp(const CS_RECEIVE_HANG_EXP_RSP& rsp) {
    Engine::Log::Info(fmt::format("领取到修为:{}", rsp.exp()));
    RefreshTopContent();
}
