#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "world/ai/BehaviorNode.h"

namespace ZelvoEngine::AI {

/// A node that runs its children one after another, and remembers where it is until it is reset.
class Composite : public BehaviorNode {
public:
    using Children = std::vector<std::shared_ptr<BehaviorNode>>;

    explicit Composite(std::optional<Children> children);

    void Reset() override;
    using BehaviorNode::ToString;
    std::string ToString(const std::string& prefix) const override;

protected:
    /// Ticks child after child for as long as they answer `passing`, which is also the answer after the last.
    BehaviourStatus TickWhile(BehaviourStatus passing);

private:
    Children children_;
    std::size_t curIndex_ = 0;
};

/// Succeeds when all of its children have, and fails with the first that fails.
class Sequence final : public Composite {
public:
    using Composite::Composite;

    BehaviourStatus Tick() override { return TickWhile(BehaviourStatus::Succeeded); }
};

/// Succeeds with the first child that does, and fails when all of them have.
class Selector final : public Composite {
public:
    using Composite::Composite;

    BehaviourStatus Tick() override { return TickWhile(BehaviourStatus::Failed); }
};

}  // namespace ZelvoEngine::AI
