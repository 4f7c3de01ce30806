/*
 * Replays a battle record with units made from a template. PlayBattle ends the running replay and
 * starts Replay, which clears the choreography, sets up both sides and then plays the rounds in
 * turn. SetSide joins the two helpers: the formation makes the objects, and the choreography
 * enlists them by team and slot.
 */
#include "scenes/battle/BattleUI2.h"

#include "scenes/Backdrop.h"
#include "scenes/Hotkey.h"
#include "scenes/battle/StoredRecord.h"

namespace RoundBattle::Client {
namespace {

constexpr float OpeningTime = 1;
constexpr float RoundTime = 0.8f;

}  // namespace

// Fills the optionals from the object's children; Replay relies on all three being set.
void BattleUI2::Awake() {
    const auto create = [this](const Node& parent) { return CreateBattleUnitMono(parent); };
    atkFormation_.emplace(GetChild("points/atk"), create);
    defFormation_.emplace(GetChild("points/def"), create);
    choreography_.emplace(GetChild("content"), GetChild("SkillName"), Choreography::Tempo{});
}

void BattleUI2::PlayBattle(GameProtocol::PB_BATTLE_RECORD record) {
    // Two replays at once would both drive the same formations and choreography.
    StopAllCoroutines();
    StartCoroutine(Replay(std::move(record)));
}

// The record is taken by value so that it lives in the coroutine's frame, as the loop refers to
// its rounds across the waits.
Routine BattleUI2::Replay(GameProtocol::PB_BATTLE_RECORD record) {
    gameObject()->GetComponent<Engine::Animation>()->Play("battle_start");
    auto& show = choreography_.value();
    show.Clear();
    SetSide(Choreography::AtkTeamId, *atkFormation_, record.start().atk());
    SetSide(Choreography::DefTeamId, *defFormation_, record.start().def());
    co_await Engine::WaitForSeconds(OpeningTime);

    for (const auto& round : record.proc().rounds()) {
        co_await Engine::WaitForSeconds(RoundTime);
        co_await show.PlayRound(round);
    }
}

void BattleUI2::SetSide(std::uint32_t team, BattleFormation& side,
                        const GameProtocol::PB_BATTLE_FORMATION& members) {
    side.Clear();
    side.SetFormation(members);
    for (int index = 0; index < BattleConst::MAX_COUNT; ++index) {
        const auto unit = side.battleUnitMonos()[index];
        // A unit exists only where the formation had a member, so the index is also valid for the
        // members below.
        if (!unit) continue;
        unit->gameObject()->view().Set("facesDown", team == Choreography::DefTeamId);
        choreography_->Enlist(team, index, unit->gameObject(), members.members(index)).ShowPortrait();
    }
}

BattleFormation::Unit BattleUI2::CreateBattleUnitMono(const Node& parent) const {
    const auto look = gameObject()->view().GetOr<std::shared_ptr<Engine::Template>>("battleUnitMono");
    if (!look) throw std::runtime_error(gameObject()->Name() + " has no template \"battleUnitMono\"");
    return Engine::GameObject::Instantiate(*look, parent)->AddComponent<BattleUnitMono>();
}

void OpenBattleUI2(const SceneOptions&) {
    const auto view = PlaceOnBackdrop<BattleUI2>();
    view->gameObject()->AddComponent<Hotkey>('A', [view] {
        // The record is read again at each press. If that fails, a replay in progress simply goes
        // on.
        if (auto record = ReadStoredRecord(view->gameObject())) view->PlayBattle(std::move(*record));
    });
}

}  // namespace RoundBattle::Client
