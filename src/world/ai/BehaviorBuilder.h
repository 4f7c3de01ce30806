/*
 * Collects a tree description through chained calls and converts it into runnable nodes. Start
 * calls push a composite on a stack, Do adds an action to the innermost one, and End calls pop it.
 * ToBehaviorNode may be called when at least one composite was opened and all are closed.
 */
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "world/ai/BuilderNodes.h"

namespace ZelvoEngine::AI {

/// Describes a behaviour tree in one chain of calls. The first composite opened is the root.
template <class T>
class BehaviorBuilder {
public:
    static BehaviorBuilder Create() { return {}; }

    BehaviorBuilder& StartSequence() { return Open(std::make_shared<SequenceNode>()); }
    BehaviorBuilder& EndSequence() { return Close(); }
    BehaviorBuilder& StartSelector() { return Open(std::make_shared<SelectorNode>()); }
    BehaviorBuilder& EndSelector() { return Close(); }

    BehaviorBuilder& Do(std::shared_ptr<ActionContext<T>> context) {
        // An action needs an open composite, so a tree cannot consist of a lone action.
        Expect(!open_.empty());
        open_.back()->AddChild(std::make_shared<ActionNode<T>>(std::move(context)));
        return *this;
    }

    std::shared_ptr<BehaviorNode> ToBehaviorNode() const {
        Expect(root_ && open_.empty());
        return root_->ToBehaviorNode();
    }

    std::string ToString() const { return root_ ? root_->ToString("") : ""; }

private:
    static void Expect(bool wellFormed) {
        if (!wellFormed) throw std::logic_error("结构出错");
    }

    BehaviorBuilder& Open(std::shared_ptr<ParentNode> node) {
        if (!root_) root_ = node;
        // The child joins its parent when it opens, not when it closes, which keeps children in
        // call order. For a sequence of a, then a selector of b and c, the stack depth goes 1, 2,
        // 1, 0.
        if (!open_.empty()) open_.back()->AddChild(node);
        open_.push_back(std::move(node));
        return *this;
    }

    BehaviorBuilder& Close() {
        Expect(!open_.empty());
        open_.pop_back();
        return *this;
    }

    // Keeps the tree reachable after the last End call has emptied the stack.
    std::shared_ptr<ParentNode> root_;
    std::vector<std::shared_ptr<ParentNode>> open_;  // innermost last
};

}  // namespace ZelvoEngine::AI
