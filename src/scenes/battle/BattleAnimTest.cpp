/*
 * Plays attack sequences as coroutines that move this card to its target, strike and bring it
 * back. Each sequence takes its home position from Begin and hands it to Finish, which ends the
 * run there. The target, its flags and the striking point are read from the view and the scene
 * when needed, not stored.
 */
#include "scenes/battle/BattleAnimTest.h"

#include "engine/Log.h"
#include "engine/devices/Input.h"
#include "engine/scene/Tween.h"
#include "engine/view/Screen.h"
#include "ui/battle/Choreography.h"
#include "ui/battle/DamageText.h"

using Engine::Tween;

namespace {

constexpr std::uint32_t TrialDamage = 999;
constexpr int TrialRepeats = 3;
constexpr float MultiHitSpeed = 2;

Engine::Animation& BodyOf(const Node& card) {
    return *(card / "content")->GetComponent<Engine::Animation>();
}

}  // namespace

void BattleAnimTest::Update() {
    using Engine::Input, Engine::Key;
    if (Input::GetKeyDown(Key{'1'})) StartCoroutine(NormalAtk3());
    if (Input::GetKeyDown(Key{'2'})) StartCoroutine(MultiNormalAtk(TrialRepeats));
    if (Input::GetKeyDown(Key{'3'})) StartCoroutine(HorizontalAtk());
}

Routine BattleAnimTest::NormalAtk3() {
    // Each run is awaited to its end, so the next one starts with the card back at home.
    for (int run = 0; run < TrialRepeats; ++run) co_await NormalAtk();
}

Routine BattleAnimTest::NormalAtk() {
    const auto home = Begin();
    // Play is not awaited, so the swing runs during the move and the blow lands on arrival.
    BodyOf(gameObject()).Play("NormalAtk");
    co_await Tween::Move(gameObject(), StrikingPoint(), Choreography::RunTime);
    Strike();
    co_await Finish(home, Choreography::RunTime);
}

Routine BattleAnimTest::MultiNormalAtk(int hits) {
    const auto home = Begin();
    co_await Tween::Move(gameObject(), StrikingPoint(), Choreography::DashTime);
    auto& body = BodyOf(gameObject());
    body.SetSpeed(MultiHitSpeed);
    for (int hit = 0; hit < hits; ++hit) {
        body.Play("NormalAtk");
        Strike();
        // The wait shrinks with the playback speed: at speed 2 a hit takes half of SwingTime,
        // which keeps blows and swings in step.
        co_await Engine::WaitForSeconds(Choreography::SwingTime / body.Speed());
    }
    // The speed stays with the animation component, so without this reset the next single attack
    // would also play at double speed.
    body.SetSpeed(1);
    co_await Finish(home, Choreography::DashTime);
}

Routine BattleAnimTest::HorizontalAtk() {
    const auto home = Begin();
    BodyOf(gameObject()).Play("HorizontalAtk");
    // The leap is not awaited. SweepTime counts from the same moment and alone decides when the
    // blow lands.
    Tween::Move(gameObject(), {Engine::Screen::Width / 2, StrikingPoint().y}, Choreography::LeapTime);
    co_await Engine::WaitForSeconds(Choreography::SweepTime);
    Strike();
    co_await Finish(home, Choreography::LeapTime);
}

Engine::Vector2 BattleAnimTest::Begin() const {
    Engine::Log::Info("开始播放");
    return gameObject()->Position();
}

Routine BattleAnimTest::Finish(Engine::Vector2 home, float seconds) {
    co_await Tween::Move(gameObject(), home, seconds);
    Engine::Log::Info("播放完成");
}

Node BattleAnimTest::target() const {
    return gameObject()->Parent() / view().GetOr<std::string>("target");
}

Engine::Vector2 BattleAnimTest::StrikingPoint() const {
    return Choreography::StandingPoint(target(), true);
}

void BattleAnimTest::Strike() const {
    Choreography::Blow blow;
    blow.set_damage(TrialDamage);
    blow.set_is_hit(view().GetOr<bool>("isHit"));
    blow.set_is_crit(view().GetOr<bool>("isCrit"));
    DamageText::Show(gameObject()->Parent(), target(), blow);
    BodyOf(target()).Play("Hit");
}
