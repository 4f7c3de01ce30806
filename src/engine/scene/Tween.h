#pragma once

#include <functional>
#include <memory>

#include "engine/Vector2.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace Engine {

enum class Ease { Linear, OutQuad };

/// A change to a scene object that is spread over game time. It runs until it is complete, it is stopped or
/// the object is destroyed; a routine can await that end.
class Tween : public Wait {
public:
    /// Calls `apply` once a frame with the eased progress, and last of all with exactly 1.
    static Tween Run(const Node& target, float seconds, Ease ease, std::function<void(float)> apply);
    static Tween Move(const Node& target, Vector2 position, float seconds, Ease ease = Ease::Linear);
    static Tween MoveLocal(const Node& target, Vector2 position, float seconds, Ease ease = Ease::Linear);
    /// Leaves the object where its tweens have got it so far.
    static void StopAll(const Node& target);

    bool IsOver() const override;
    void Stop() const;

private:
    friend class Scene;
    struct State;

    explicit Tween(std::shared_ptr<State> state) : state_(std::move(state)) {}
    void Step() const;

    std::shared_ptr<State> state_;
};

}  // namespace Engine
