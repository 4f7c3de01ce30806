/*
 * Picks the dump colour for a status and drives a tree from its root.
 */
#include "world/ai/BehaviorNode.h"

#include <stdexcept>

namespace ZelvoEngine::AI {

std::string_view BehaviorNode::GetColor(BehaviourStatus status) {
    switch (status) {
        case BehaviourStatus::Running: return "#FFFF00";
        case BehaviourStatus::Succeeded: return "#00FF00";
        case BehaviourStatus::Failed: return "#FF0000";
        // Ready, and any value without a case, is white.
        default: return "#FFFFFF";
    }
}

BehaviorController::BehaviorController(std::shared_ptr<BehaviorNode> root) : root_(std::move(root)) {
    if (!root_) throw std::invalid_argument("行为树的根节点不能为空");
}

void BehaviorController::Tick() {
    // Success and failure are treated alike: the tree is rewound now, but runs again with the next
    // Tick, not within this one.
    if (root_->Tick() != BehaviourStatus::Running) root_->Reset();
}

}  // namespace ZelvoEngine::AI
