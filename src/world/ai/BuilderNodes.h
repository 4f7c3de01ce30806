/*
 * Holds the plan of a behavior tree and turns it into runnable nodes. `ToBehaviorNode` descends
 * through the children and builds them before their parent, while `ToString` renders the same plan
 * as text. Every call makes new nodes, and these do not refer back to the plan.
 */
#pragma once

#include <fmt/format.h>

#include <memory>
#include <string>
#include <vector>

#include "world/ai/BehaviorAction.h"
#include "world/ai/Composite.h"

namespace ZelvoEngine::AI {

/// A node of the plan from which `BehaviorBuilder` makes a tree.
class Node {
public:
    virtual ~Node() = default;

    virtual std::string ToString(const std::string& prefix) const = 0;
    virtual std::shared_ptr<BehaviorNode> ToBehaviorNode() const = 0;
};

/// The plan of a composite.
class ParentNode : public Node {
public:
    // `node` must not be null, as `Build` calls it without a check.
    void AddChild(std::shared_ptr<Node> node) { children_.push_back(std::move(node)); }

    std::string ToString(const std::string& prefix) const override {
        return DumpBranch(prefix, Engine::TypeName(typeid(*this)), children_);
    }

protected:
    // `Kind` takes over the list, and its constructor throws on an empty one, so a composite
    // without children can be planned but not built.
    template <class Kind>
    std::shared_ptr<BehaviorNode> Build() const {
        Composite::Children built;
        for (const auto& child : children_) built.push_back(child->ToBehaviorNode());
        return std::make_shared<Kind>(std::move(built));
    }

private:
    std::vector<std::shared_ptr<Node>> children_;
};

class SequenceNode final : public ParentNode {
public:
    std::shared_ptr<BehaviorNode> ToBehaviorNode() const override { return Build<Sequence>(); }
};

class SelectorNode final : public ParentNode {
public:
    std::shared_ptr<BehaviorNode> ToBehaviorNode() const override { return Build<Selector>(); }
};

/// The plan of a leaf.
template <class T>
class ActionNode final : public Node {
public:
    explicit ActionNode(std::shared_ptr<ActionContext<T>> context) : context_(std::move(context)) {}

    std::string ToString(const std::string& prefix) const override {
        return fmt::format("{0}{1} {2}", prefix, Engine::FullTypeName(typeid(*this)), '\n');
    }

    std::shared_ptr<BehaviorNode> ToBehaviorNode() const override {
        // Hands over the same context object each time, so trees built from one plan work on the
        // same action.
        return std::make_shared<BehaviorAction<T>>(context_);
    }

private:
    std::shared_ptr<ActionContext<T>> context_;
};

}  // namespace ZelvoEngine::AI
