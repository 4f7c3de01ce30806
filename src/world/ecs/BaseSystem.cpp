/*
 * Ties a system to one world, once, and decides on each frame whether its `Update` runs.
 */
#include "world/ecs/BaseSystem.h"

#include <stdexcept>

namespace ZelvoEngine {

ECSManager& BaseSystem<>::manager() const {
    if (!manager_) throw std::logic_error("该系统不属于任何世界:" + Engine::TypeName(typeid(*this)));
    return *manager_;
}

void BaseSystem<>::BindManager(ECSManager& world) {
    if (manager_) throw std::logic_error("该系统已经存在一个Manager");
    manager_ = &world;
    // Comes after `manager_` is set, since creating the group needs it.
    InitGroup();
}

void BaseSystem<>::Execute() {
    if (isAutoUpdate() || manager().mark.GetBool(typeid(*this), false)) Update();
}

}  // namespace ZelvoEngine
