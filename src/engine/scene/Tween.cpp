/*
 * Spreads a change to a scene object over game time. Run puts the tween in the scene's list,
 * Scene::Step steps it once a frame, and copies of a Tween share one State, so stopping one copy
 * stops them all. An absent target is the one mark of the end, after which the scene drops the
 * tween.
 */
#include "engine/scene/Tween.h"

#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

float Eased(Ease ease, float progress) {
    return ease == Ease::OutQuad ? progress * (2 - progress) : progress;
}

Vector2 Between(Vector2 from, Vector2 to, float progress) {
    return from * (1 - progress) + to * progress;
}

}  // namespace

struct Tween::State {
    Node target;  // Absent once the tween is over.
    double start;
    float seconds;
    Ease ease;
    std::function<void(float)> apply;
};

Tween Tween::Run(const Node& target, float seconds, Ease ease, std::function<void(float)> apply) {
    const Tween tween(std::make_shared<State>(State{target, Time::Now(), seconds, ease, std::move(apply)}));
    Scene::Current().tweens_.push_back(tween);
    return tween;
}

Tween Tween::Move(const Node& target, Vector2 position, float seconds, Ease ease) {
    // The starting position is read here, at the call, and not at the first step.
    return Run(target, seconds, ease, [=, from = target->Position()](float progress) {
        target->SetPosition(Between(from, position, progress));
    });
}

Tween Tween::MoveLocal(const Node& target, Vector2 position, float seconds, Ease ease) {
    return Run(target, seconds, ease, [=, from = target->LocalPosition()](float progress) {
        target->SetLocalPosition(Between(from, position, progress));
    });
}

void Tween::StopAll(const Node& target) {
    for (const auto& tween : Scene::Current().tweens_) {
        if (tween.state_->target == target) tween.Stop();
    }
}

bool Tween::IsOver() const {
    return !state_->target;
}

void Tween::Stop() const {
    state_->target = nullptr;
}

void Tween::Step() const {
    if (IsOver()) return;
    const auto& state = *state_;
    const bool isLast = Time::HasReached(state.start + state.seconds);
    // A tween of zero seconds is already at its last step, so it does not reach the division. At
    // 0.25 s of 0.5 s progress is 0.5, which OutQuad eases to 0.75.
    const float progress = isLast ? 1 : static_cast<float>((Time::Now() - state.start) / state.seconds);
    // A failing apply ends the tween at once, so it is not tried again each frame.
    if (!Log::Guard([&] { state.apply(Eased(state.ease, progress)); }) || isLast) Stop();
}

}  // namespace Engine
