/*
 * Runs a list of child nodes in order, under one rule for sequences and selectors, which differ
 * only in the status that lets `TickWhile` go on to the next child.
 */
#include "world/ai/Composite.h"

#include <stdexcept>

#include "engine/TypeName.h"

namespace ZelvoEngine::AI {

Composite::Composite(std::optional<Children> children) {
    if (!children) throw std::invalid_argument("CompositeNode的子节点列表不能为空");
    if (children->empty()) throw std::invalid_argument("CompositeNode的子节点列表数量必须大于0");
    for (const auto& child : *children) {
        if (!child) throw std::invalid_argument("CompositeNode的子节点不能有任意元素为空");
    }
    children_ = std::move(*children);
}

void Composite::Reset() {
    curIndex_ = 0;
    for (const auto& child : children_) child->Reset();
}

std::string Composite::ToString(const std::string& prefix) const {
    return DumpBranch(prefix, Engine::TypeName(typeid(*this)), children_);
}

BehaviourStatus Composite::TickWhile(BehaviourStatus passing) {
    // A running child keeps `curIndex_` in place: if child 0 passes and child 1 runs, the next
    // tick starts at child 1. After the last child has passed, nothing is ticked until `Reset`.
    for (; curIndex_ < children_.size(); ++curIndex_) {
        const auto status = children_[curIndex_]->Tick();
        if (status == passing) continue;
        const bool ended = status == BehaviourStatus::Succeeded || status == BehaviourStatus::Failed;
        return ended ? status : BehaviourStatus::Running;
    }
    return passing;
}

}  // namespace ZelvoEngine::AI
