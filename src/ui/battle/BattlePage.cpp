/*
 * Replays a recorded battle as a page, round by round, from one coroutine. OnOpen builds the
 * choreography, enlists both sides and applies the saved speed before the coroutine starts, since
 * each round is played on those fighters. The time scale belongs to the engine rather than to the
 * page, so OnClose has to put it back to 1.
 */
#include "ui/battle/BattlePage.h"

#include "core/assets/AssetManager.h"
#include "core/assets/GameAsset.h"
#include "core/services/PlayerSetting.h"
#include "engine/scene/Time.h"
#include "ui/battle/BattleResultPage.h"

namespace {

constexpr float PageRoundTime = 0.8f;
constexpr float RoundBannerTime = 1;

void SetDoubleSpeed(bool isOn) {
    Engine::Time::SetTimeScale(isOn ? 2 : 1);
}

// Only the toggle comes through here. Opening and closing call SetDoubleSpeed directly, so the
// reset on close does not overwrite the player's saved choice.
void ChooseDoubleSpeed(bool isOn) {
    SetDoubleSpeed(isOn);
    PlayerSetting::SetBattleAddSpeedState(isOn);
}

}  // namespace

void BattlePage::OnOpen(BattlePageArg arg) {
    auto& show = choreography_.emplace(gameObject(), GetChild("SkillName"), Choreography::Tempo{});
    const auto& start = arg.record.start();
    show.SetFormation(Choreography::AtkTeamId, GetChild("content/atk"), start.atk(), &Fighter::ShowName);
    show.SetFormation(Choreography::DefTeamId, GetChild("content/def"), start.def(), &Fighter::ShowName);

    const bool isFast = PlayerSetting::GetBattleAddSpeedState();
    SetDoubleSpeed(isFast);
    SetToggle("btnAdd", ChooseDoubleSpeed, isFast);
    // Last, because a battle without rounds is over at once, and what follows it may close this page.
    StartCoroutine(ExecuteBattle(std::move(arg)));
}

void BattlePage::OnClose() {
    SetDoubleSpeed(false);
    // The attack routines hold references to fighters in the choreography, so they are stopped
    // before Clear empties it.
    StopAllCoroutines();
    if (choreography_) choreography_->Clear();
}

Routine BattlePage::ExecuteBattle(BattlePageArg arg) {
    int number = 0;
    for (const auto& round : arg.record.proc().rounds()) {
        ShowBattleRound(++number);
        SetTextContent("round/text", GetRoundText(number));
        co_await Engine::WaitForSeconds(PageRoundTime);
        co_await choreography_->PlayRound(round);
    }

    if (arg.customOverAction) {
        arg.customOverAction();
    } else {
        OpenTipPage<BattleResultPage>(arg.record.result());
    }
}

void BattlePage::ShowBattleRound(int round) {
    auto banner = GameAsset::BattleRound(gameObject());
    SetTextContent(banner / "content/text", "第{0}回合", round);
    banner->GetComponent<Engine::Animation>()->Play("show");
    ZelvoGame::AssetManager::Release(banner, RoundBannerTime);
}
