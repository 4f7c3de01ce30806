/*
 * Gives components access to their entity and world, and throws while they have not been attached
 * to one.
 */
#include "world/ecs/Component.h"

#include <stdexcept>

#include "engine/TypeName.h"
#include "world/ecs/GameEntity.h"

namespace ZelvoEngine {

GameEntity& Component::entity() const {
    // Qualified, so that an override needing the entity cannot lead back here and recurse.
    if (!entity_) throw std::logic_error("该组件不属于任何实体:" + Component::ToString());
    return *entity_;
}

ECSManager& Component::manager() const {
    return entity().manager();
}

std::string Component::ToString() const {
    return Engine::TypeName(typeid(*this));
}

ECSManager& SingleComponent::manager() const {
    if (!manager_) throw std::logic_error("该组件不属于任何世界:" + Engine::TypeName(typeid(*this)));
    return *manager_;
}

}  // namespace ZelvoEngine
