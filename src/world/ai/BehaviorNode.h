#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ZelvoEngine::AI {

enum class BehaviourStatus { Ready = 0, Running = 1, Succeeded = 2, Failed = 3 };

/// A node of a behaviour tree.
class BehaviorNode {
public:
    virtual ~BehaviorNode() = default;

    virtual BehaviourStatus Tick() = 0;
    virtual void Reset() {}

    /// A dump of the subtree for the log, each line starting with `prefix`.
    virtual std::string ToString(const std::string& prefix) const = 0;
    std::string ToString() const { return ToString(""); }

    static std::string_view GetColor(BehaviourStatus status);
};

/// Runs a tree outside a state machine, and starts it over whenever it ends.
class BehaviorController {
public:
    explicit BehaviorController(std::shared_ptr<BehaviorNode> root);

    void Tick();

private:
    std::shared_ptr<BehaviorNode> root_;
};

/// The dump of a node with children: its class, then each child indented.
template <class Children>
std::string DumpBranch(const std::string& prefix, const std::string& className, const Children& children) {
    auto text = prefix + className + '\n';
    for (const auto& child : children) text += child->ToString(prefix + "  ");
    return text;
}

}  // namespace ZelvoEngine::AI
