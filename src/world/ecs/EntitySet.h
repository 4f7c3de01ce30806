#pragma once

#include <map>
#include <memory>
#include <vector>

namespace ZelvoEngine {

class GameEntity;

/// The handle of an entity. It stays safe to read after the entity was destroyed.
using EntityPtr = std::shared_ptr<GameEntity>;

/// Entities in the order of their creation.
class EntitySet {
public:
    void Add(const EntityPtr& entity);
    void Remove(const GameEntity& entity);

    bool Empty() const { return entities_.empty(); }
    std::vector<EntityPtr> ToArray() const;

    /// Visits the set without copying it. `visit` may change the set, and destroy the entity it is given.
    template <class Visit>
    void Foreach(Visit&& visit) const {
        for (auto next = entities_.begin(); next != entities_.end();) {
            const auto [index, entity] = *next;
            visit(entity);
            next = entities_.upper_bound(index);
        }
    }

private:
    std::map<int, EntityPtr> entities_;
};

}  // namespace ZelvoEngine
