/*
 * Replays a battle record inside another view, with a show animation before the rounds, and the
 * outcome and a hide animation after them. SetArg enlists both sides and starts the coroutine that
 * plays the rounds in order. The pace comes from the Tempo given to the choreography, not from the
 * time scale, which this code touches only to set it to 1 on close.
 */
#include "ui/battle/BattleUI.h"

#include "client/audio/GameAudio.h"
#include "client/phone/GameReport.h"
#include "engine/scene/Time.h"
#include "protocol/codes/ShortNames.h"

namespace {

constexpr float HubBattleSpeed = 2;
constexpr float HubOpeningTime = 0.8f;
constexpr float HubRoundTime = 0.2f;

}  // namespace

Engine::Handle<BattleUI> BattleUI::Create(const Node& owner, const Node& parent) {
    const auto look = owner->view().GetOr<std::shared_ptr<Engine::Template>>("battleUIAsset");
    if (!look) throw std::runtime_error(owner->Name() + " has no template \"battleUIAsset\"");
    return Engine::GameObject::Instantiate(*look, parent)->AddComponent<BattleUI>();
}

void BattleUI::SetArg(PB_BATTLE_RECORD record, Action complete) {
    GameReport::Battle();
    auto& show = choreography_.emplace(gameObject(), GetChild("SkillName"),
                                       Choreography::Tempo{HubBattleSpeed, GameAudio::PlayAtk});
    // This refers into the record, so the record may be moved into the coroutine only after both
    // sides are enlisted.
    const auto& start = record.start();
    show.SetFormation(Choreography::AtkTeamId, GetChild("content/atk"), start.atk(), &Fighter::ShowPortrait);
    show.SetFormation(Choreography::DefTeamId, GetChild("content/def"), start.def(), &Fighter::ShowPortrait);
    StartCoroutine(ExecuteBattle(std::move(record), std::move(complete)));
}

void BattleUI::OnClose() {
    Engine::Time::SetTimeScale(1);
    StopAllCoroutines();
}

Routine BattleUI::ExecuteBattle(PB_BATTLE_RECORD record, Action complete) {
    const auto anim = gameObject()->GetComponent<Engine::Animation>();
    anim->Play("battle_ui_show");
    co_await Engine::WaitForSeconds(HubOpeningTime);

    int number = 0;
    for (const auto& round : record.proc().rounds()) {
        SetTextContent("round/text", GetRoundText(++number));
        co_await Engine::WaitForSeconds(HubRoundTime);
        co_await choreography_->PlayRound(round);
    }

    SetActive("other/end/win", record.result().atk_is_win());
    SetActive("other/end/lose", !record.result().atk_is_win());
    anim->Play("battle_ui_hide");
    // The callback runs right after the hide animation is started, without waiting for it to end.
    if (complete) complete();
}
