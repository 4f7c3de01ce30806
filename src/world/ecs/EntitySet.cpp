/*
 * Keeps entities by creation index, which is unique within one world only, so a set must not mix
 * worlds.
 */
#include "world/ecs/EntitySet.h"

#include "world/ecs/GameEntity.h"

namespace ZelvoEngine {

void EntitySet::Add(const EntityPtr& entity) {
    // Adding a member again changes nothing.
    entities_.try_emplace(entity->creationIndex(), entity);
}

void EntitySet::Remove(const GameEntity& entity) {
    entities_.erase(entity.creationIndex());
}

std::vector<EntityPtr> EntitySet::ToArray() const {
    std::vector<EntityPtr> result;
    result.reserve(entities_.size());
    for (const auto& entry : entities_) result.push_back(entry.second);
    return result;
}

}  // namespace ZelvoEngine
