#pragma once

#include <string>

#include "engine/TypeName.h"
#include "world/ai/Owned.h"

namespace ZelvoEngine::AI {

/// How a finished state chooses among its automatic transitions.
enum class AutoTransitionType { First = 0, Random = 1, ConditionOrRandom = 2, ConditionOrWait = 3 };

/// One state of a `StateMachine`.
template <class T>
class FSMState : public Owned<T> {
public:
    using Owned<T>::Owned;

    AutoTransitionType autoTransitionType() const { return autoTransitionType_; }
    void SetAutoTransitionType(AutoTransitionType type) { autoTransitionType_ = type; }

    virtual void Enter() {}
    virtual void Exit() {}
    /// Runs before `Exit` when the state is left without having finished.
    virtual void Break() {}
    /// Returns whether the state has finished its work.
    virtual bool Update() = 0;

    virtual std::string ToString() const { return Engine::FullTypeName(typeid(*this)); }

private:
    AutoTransitionType autoTransitionType_ = AutoTransitionType::First;
};

}  // namespace ZelvoEngine::AI
