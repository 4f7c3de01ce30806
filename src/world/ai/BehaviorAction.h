/*
 * Runs one action as a leaf of a behaviour tree. The leaf owns the state and decides when the
 * context's enter, update and exit hooks run, while the context does the work and tells when it is
 * done.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "engine/TypeName.h"
#include "world/ai/BehaviorNode.h"
#include "world/ai/Owned.h"

namespace ZelvoEngine::AI {

/// The work of one leaf of a behaviour tree.
template <class T>
class ActionContext : public Owned<T> {
public:
    using Owned<T>::Owned;

    // The hooks are optional; a context has to supply OnUpdate.
    virtual void OnEnter() {}
    virtual void OnExit() {}
    /// Returns whether the action is done.
    virtual bool OnUpdate() = 0;

    // typeid sees the dynamic type here, so a derived context is shown under its own name.
    virtual std::string ToString() const { return Engine::FullTypeName(typeid(*this)); }
};

/// A leaf that enters its context, updates it until it is done, and exits it. It never fails.
template <class T>
class BehaviorAction final : public BehaviorNode {
public:
    explicit BehaviorAction(std::shared_ptr<ActionContext<T>> context) : context_(std::move(context)) {
        if (!context_) throw std::invalid_argument("行为不能为空");
    }

    BehaviourStatus Tick() override {
        switch (curState) {
            case BehaviourStatus::Ready:
                // Set before OnEnter, so if that throws, the next tick goes on with OnUpdate and
                // does not enter twice.
                curState = BehaviourStatus::Running;
                context_->OnEnter();
                [[fallthrough]];
            case BehaviourStatus::Running:
                // An action done at its third update enters in tick 1, returns Running twice, and
                // exits in tick 3 with Succeeded. One done at once does all of it in a single
                // tick.
                if (!context_->OnUpdate()) return BehaviourStatus::Running;
                curState = BehaviourStatus::Succeeded;
                [[fallthrough]];
            case BehaviourStatus::Succeeded: context_->OnExit(); return BehaviourStatus::Succeeded;
            default: throw std::logic_error("错误的逻辑处理");
        }
    }

    // Makes the next tick enter again. It does not call OnExit, even if the action was still
    // running.
    void Reset() override { curState = BehaviourStatus::Ready; }

    using BehaviorNode::ToString;
    std::string ToString(const std::string& prefix) const override {
        return fmt::format("<color={0}>{1}{2} {3}</color>", GetColor(curState), prefix, context_->ToString(),
                           '\n');
    }

    BehaviourStatus curState = BehaviourStatus::Ready;

private:
    std::shared_ptr<ActionContext<T>> context_;
};

}  // namespace ZelvoEngine::AI
