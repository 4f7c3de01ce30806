#pragma once

#include <vector>

#include "world/ecs/ECSManager.h"

namespace ZelvoEngine {

/// A typed view of the entities of one world that carry all of `Components`. The world keeps it current.
template <class... Components>
class ComponentGroup {
public:
    static ComponentGroup Create(ECSManager& manager) {
        return ComponentGroup(manager.GetGroup((C2D::GetMask<Components>() | ...)));
    }

    /// Calls `callback` with the components of each entity. A group of one class is visited live, without a
    /// copy; a group of several is visited as by `ForeachArray`.
    template <class Callback>
    void Foreach(Callback&& callback) const {
        if constexpr (sizeof...(Components) == 1) {
            group_->Foreach([&](const EntityPtr& entity) { Visit(*entity, callback); });
        } else {
            ForeachArray(callback);
        }
    }

    /// Visits a copy of the group, so entities that join it meanwhile are left out.
    template <class Callback>
    void ForeachArray(Callback&& callback) const {
        for (const auto& entity : group_->ToArray()) Visit(*entity, callback);
    }

private:
    explicit ComponentGroup(const EntitySet& group) : group_(&group) {}

    template <class Callback>
    static void Visit(const GameEntity& entity, Callback& callback) {
        if ((entity.GetComponent<Components>() && ...)) callback(*entity.GetComponent<Components>()...);
    }

    const EntitySet* group_;
};

namespace EntityExtend {

/// The `T` of each of `entities` that carries one.
template <class T>
std::vector<T*> GetComponents(const std::vector<EntityPtr>& entities) {
    std::vector<T*> result;
    for (const auto& entity : entities) {
        if (auto* component = entity->GetComponent<T>()) result.push_back(component);
    }
    return result;
}

}  // namespace EntityExtend
}  // namespace ZelvoEngine
