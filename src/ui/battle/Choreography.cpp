/*
 * Turns the events of a round into movement, hits and falling health. PlayRound takes the events
 * one at a time, PlaySkill picks a form of attack from the skill's configuration, and the attack
 * coroutines move the attacker's card onto the stage, strike, and put it back. They keep
 * references into fighters_ while suspended, so the map must not be cleared under a running one.
 * Health is counted down on the fighters' own units as blows land, and that decides where later
 * attackers stand.
 */
#include "ui/battle/Choreography.h"

#include "battle/Battle.h"
#include "battle/BattleFormation.h"
#include "core/assets/AssetManager.h"
#include "core/assets/GameAsset.h"
#include "engine/Log.h"
#include "engine/scene/Tween.h"
#include "engine/view/Screen.h"
#include "protocol/codes/ShortNames.h"
#include "ui/battle/DamageText.h"
#include "ui/text/CommonText.h"
#include "ui/widgets/ConstList.h"

using Engine::Tween;
using Engine::WaitForSeconds;

namespace {

constexpr std::uint32_t SkillEvent = 1;

// Seconds at any speed.
constexpr float MissileTime = 0.5f;
constexpr float PauseAfterEvent = 0.5f;
constexpr float SkillNameTime = 1.5f;

// Flattens the damage of a skill's effects into one list, in record order. An effect of another
// type is logged and adds no blows, so the result may be empty.
Choreography::Blows GatherBlows(const PB_SKILL_ACTION_RESULT& use) {
    Choreography::Blows blows;
    for (const auto& effect : use.skill_effect_results()) {
        if (static_cast<SkillConfig::SkillEffectType>(effect.type()) ==
            SkillConfig::SkillEffectType::DamageAll) {
            std::ranges::copy(effect.skill_damage_results(), std::back_inserter(blows));
        } else {
            Engine::Log::Error(fmt::format("TODO:{}", effect.type()));
        }
    }
    return blows;
}

}  // namespace

std::string GetRoundText(int round) {
    return fmt::format("回合:{0}/{1}", round, RoundBattle::Battle::MaxRounds);
}

Choreography::Choreography(Node stage, Node banners, Tempo tempo)
    : stage_(std::move(stage)), banners_(std::move(banners)), tempo_(std::move(tempo)) {}

// A second unit for the same slot replaces the first. The returned reference stays good while
// other slots are filled, because a map does not move its elements.
Fighter& Choreography::Enlist(std::uint32_t team, std::uint32_t index, Node card, PB_BATTLE_UNIT unit) {
    const std::pair slot(team == AtkTeamId, index);
    auto& fighter = fighters_.insert_or_assign(slot, Fighter(std::move(card), std::move(unit))).first->second;
    fighter.ShowHealth();
    return fighter;
}

void Choreography::SetFormation(std::uint32_t team, const Node& side, const PB_BATTLE_FORMATION& formation,
                                void (Fighter::*show)() const) {
    const auto slots = side->GetOrAddComponent<ConstList>();
    const auto look = slots->RequireTemplate("card");
    slots->SetContent([&](int index, const Node& row) {
        const bool isTaken = index < formation.members_size() && !formation.members(index).is_null();
        // A slot gets its card when it is first taken: most slots of a battle stay empty.
        auto card = row->Find("BattleNode");
        if (!card && isTaken) card = Engine::GameObject::Instantiate(*look, row);
        if (!card) return;
        card->SetActive(isTaken);
        if (isTaken) std::invoke(show, Enlist(team, index, card, formation.members(index)));
    });
}

Fighter* Choreography::FindUnit(std::uint32_t team, std::uint32_t index) {
    const auto found = fighters_.find({team == AtkTeamId, index});
    return found == fighters_.end() ? nullptr : &found->second;
}

void Choreography::Clear() {
    for (const auto& [slot, fighter] : std::exchange(fighters_, {})) fighter.ReturnToSlot();
}

// The round is taken by value so that the coroutine owns it: event refers into it across the
// waits.
Routine Choreography::PlayRound(PB_BATTLE_ROUND_INFO round) {
    for (const auto& event : round.evt()) {
        if (event.type() == SkillEvent) {
            co_await PlaySkill(event.skill_result());
        } else {
            Engine::Log::Error(fmt::format("缺少对应的战斗类型:{}", event.type()));
        }
        co_await WaitForSeconds(PauseAfterEvent);
    }
}

Routine Choreography::PlaySkill(PB_SKILL_ACTION_RESULT use) {
    using Select = SkillConfig::SkillTargetSelect;
    const auto& skill = ConfigManager::Require<SkillConfig>(use.config_id());
    const Select select = skill.GetTargetSelect(use.lv());
    const bool isMultiHit = skill.GetSkillAnimation(use.lv()) == SkillConfig::SkillAnimation::MultiNormalAtk;
    ShowSkillName(skill.Name, skill.Quality);

    // A sweep takes precedence over a multi-hit animation. A skill with a target selection outside
    // these four has shown its name by now and ends without blows.
    const bool isSweep = select == Select::AllTarget || select == Select::FrontTarget;
    if (!isSweep && select != Select::ForwardTarget && select != Select::RandomTarget) co_return;

    const auto blows = GatherBlows(use);
    if (isSweep) {
        co_await HorizontalAtk(blows);
    } else if (isMultiHit) {
        co_await MultiNormalAtk(blows);
    } else {
        for (const auto& blow : blows) co_await NormalAtk(blow);
    }
}

void Choreography::ShowSkillName(const std::string& name, int quality) const {
    auto banner = GameAsset::SkillName(banners_);
    const auto label = (banner / "txtName")->GetComponent<Engine::Text>();
    label->SetText(name);
    label->SetColor(ParseColor(GetQualityColor(quality)));
    banner->GetComponent<Engine::Animation>()->Play("show");
    ZelvoGame::AssetManager::Release(banner, SkillNameTime);
}

Routine Choreography::NormalAtk(Blow blow) {
    if (!IsPlayable(blow)) co_return;
    const auto& attacker = Attacker(blow);
    const auto home = attacker.LeaveSlot(stage_);
    attacker.body().SetSpeed(tempo_.speed);
    attacker.body().Play("NormalAtk");
    // At speed 2 the run takes 0.5 / 2 = 0.25 seconds each way, and the blow lands on arrival.
    co_await Tween::Move(attacker.card(), StrikingPoint(blow), RunTime / tempo_.speed);
    Strike(blow);
    co_await Tween::Move(attacker.card(), home, RunTime / tempo_.speed);
    attacker.ReturnToSlot();
}

Routine Choreography::MultiNormalAtk(Blows blows) {
    // Attacker and Defender dereference what FindUnit returns, so blows that lack a unit go first,
    // and front() then needs at least one left. The first blow's attacker and target set the card
    // and the place for the whole series.
    std::erase_if(blows, [this](const Blow& blow) { return !IsPlayable(blow); });
    if (blows.empty()) co_return;
    const auto& attacker = Attacker(blows.front());
    const auto home = attacker.LeaveSlot(stage_);
    co_await Tween::Move(attacker.card(), StrikingPoint(blows.front()), DashTime);

    // At tempo 2 the swing speed is 4, so a swing lasts 1 / 4 = 0.25 seconds and its blow lands
    // halfway, after 0.125.
    const float swingSpeed = 2 * tempo_.speed;
    attacker.body().SetSpeed(swingSpeed);
    for (const auto& blow : blows) {
        attacker.body().Play("NormalAtk");
        co_await WaitForSeconds(SwingTime / 2 / swingSpeed);
        Strike(blow);
        co_await WaitForSeconds(SwingTime / 2 / swingSpeed);
    }
    // This body also plays Hit when the unit is struck, so it does not keep the speed of the
    // swings.
    attacker.body().SetSpeed(1);
    co_await Tween::Move(attacker.card(), home, DashTime);
    attacker.ReturnToSlot();
}

Routine Choreography::HorizontalAtk(Blows blows) {
    std::erase_if(blows, [this](const Blow& blow) { return !IsPlayable(blow); });
    if (blows.empty()) co_return;
    const auto& attacker = Attacker(blows.front());
    const auto home = attacker.LeaveSlot(stage_);
    attacker.body().SetSpeed(tempo_.speed);
    attacker.body().Play("HorizontalAtk");
    const Engine::Vector2 middle{Engine::Screen::Width / 2, StrikingPoint(blows.front(), SweepGap).y};
    // Not awaited, so the leap runs during the sweep: at speed 1 it takes 0.2 of the 0.8 seconds
    // that pass before the strikes.
    Tween::Move(attacker.card(), middle, LeapTime / tempo_.speed);
    co_await WaitForSeconds(SweepTime / tempo_.speed);
    for (const auto& blow : blows) Strike(blow);
    co_await Tween::Move(attacker.card(), home, LeapTime / tempo_.speed);
    attacker.ReturnToSlot();
}

Routine Choreography::CreateSkill(Blow blow) {
    if (!IsPlayable(blow)) co_return;
    auto missile = GameAsset::NormalSkill(stage_);
    missile->SetPosition(Attacker(blow).card()->Position());
    co_await Tween::Move(missile, Defender(blow).card()->Position(), MissileTime);
    ZelvoGame::AssetManager::Release(missile);
    // Wound rather than Strike: the target loses health without playing Hit.
    Wound(blow);
}

bool Choreography::IsPlayable(const Blow& blow) {
    if (FindUnit(blow.atk_team(), blow.atk_unit_index()) &&
        FindUnit(blow.def_team(), blow.def_unit_index())) {
        return true;
    }
    Engine::Log::Error("A blow names a slot without a unit: " + blow.ShortDebugString());
    return false;
}

Engine::Vector2 Choreography::StrikingPoint(const Blow& blow, float gap) {
    constexpr auto RowSize = static_cast<std::uint32_t>(RoundBattle::BattleFormation::RowCount);
    const Fighter* mark = &Defender(blow);
    // Slots are numbered row by row from the front, so slot RowSize + 1 has slot 1 ahead of it.
    // Once that unit's health has been played down to 0, the attacker goes up to the target
    // itself.
    if (const auto slot = blow.def_unit_index(); slot >= RowSize) {
        const auto* ahead = FindUnit(blow.def_team(), slot - RowSize);
        if (ahead && ahead->unit().hp() > 0) mark = ahead;
    }
    // The attack side comes from below.
    return StandingPoint(mark->card(), blow.atk_team() == AtkTeamId, gap);
}

Engine::Vector2 Choreography::StandingPoint(const Node& mark, bool fromBelow, float gap) {
    // With y pointing up.
    const float side = fromBelow ? -1 : 1;
    // With a mark at y 500 that is 200 high, a gap of -20 puts an attacker from below at 500 - 180
    // = 320.
    return mark->Position() + Engine::Vector2{0, side * (mark->view().Size().y + gap)};
}

void Choreography::Strike(const Blow& blow) {
    Defender(blow).body().Play("Hit");
    Wound(blow);
}

void Choreography::Wound(const Blow& blow) {
    if (tempo_.soundCue) tempo_.soundCue();
    DamageText::Show(stage_, Defender(blow).card(), blow);
    Defender(blow).LoseHealth(blow.damage());
}
