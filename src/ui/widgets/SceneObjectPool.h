#pragma once

#include <deque>
#include <functional>

#include "ui/framework/PageTypes.h"

namespace ZelvoGame {

/// A widget's private pool of rows. Idle ones stay where they are, hidden.
class SceneObjectPool {
public:
    explicit SceneObjectPool(std::function<Node()> instanceFunc) : instanceFunc_(std::move(instanceFunc)) {}

    /// The oldest idle object or else a new one, shown as the last child of `parent`.
    Node Create(const Node& parent);
    void Release(const Node& object);

private:
    std::function<Node()> instanceFunc_;
    std::deque<Node> pool_;
};

}  // namespace ZelvoGame
