#pragma once

#include <array>
#include <bit>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/routines/Coroutine.h"
#include "engine/Action.h"
#include "world/ecs/C2D.h"
#include "world/ecs/Component.h"
#include "world/ecs/EntitySet.h"

namespace ZelvoEngine {

/// A thing in a world: a name, a place in the tree of entities, components and routines of its own.
/// Entities are never reused. A destroyed one has no parent, children or components, and refuses new ones.
class GameEntity : public std::enable_shared_from_this<GameEntity> {
public:
    /// Called by `ECSManager::CreateEntity`.
    GameEntity(std::weak_ptr<ECSManager> world, int creationIndex, std::string name);

    /// Unique within the world, counting from 0.
    int creationIndex() const { return creationIndex_; }
    const std::string& name() const { return name_; }
    ECSManager& manager() const;

    bool IsAlive() const { return alive_; }
    /// Destroys this entity and its whole subtree.
    void Destroy();
    void OnDestroyEntity(Action handler) { destroyHandlers_.push_back(std::move(handler)); }

    EntityPtr parent() const { return parent_.lock(); }
    std::vector<EntityPtr> Children() const { return children_; }
    /// Makes this the last child of `value`, unless it is its child already. Null detaches it.
    void SetParent(const EntityPtr& value);

    std::shared_ptr<Coroutine> StartCoroutine(Enumerator routine);
    void StopCoroutine(const std::shared_ptr<Coroutine>& handle) { routines_.StopCoroutine(handle); }
    void StopAllCoroutines() { routines_.StopAllCoroutines(); }
    void UpdateCoroutine();

    template <class T>
    T& AddComponent() {
        return Attach(std::make_unique<T>());
    }

    template <class T, class Arg>
    T& AddComponent(Arg&& arg) {
        auto component = std::make_unique<T>();
        component->Init(std::forward<Arg>(arg));
        return Attach(std::move(component));
    }

    /// Adds a component that was set up beforehand.
    template <class T>
    T& Attach(std::unique_ptr<T> component) {
        static_assert(std::is_final_v<T>, "only a class with a slot of its own can be added");
        auto& added = *component;
        Fill(C2D::GetId<T>(), std::move(component));
        return added;
    }

    /// The first component of class `T` or of a kind of it, or null.
    template <class T>
    T* GetComponent() const {
        constexpr auto wanted = C2D::GetMask<T>();
        const auto found = slots_ & wanted;
        return found ? static_cast<T*>(components_[std::countr_zero(found)].get()) : nullptr;
    }

    /// As `GetComponent`, but a missing component is an error.
    template <class T>
    T& Require() const {
        auto* component = GetComponent<T>();
        if (!component) throw std::logic_error("实体缺少组件" + Engine::TypeName<T>() + ":" + ToString());
        return *component;
    }

    /// Searches the direct children only.
    template <class T>
    T* GetComponentInChildren() const {
        for (const auto& child : children_) {
            if (auto* component = child->GetComponent<T>()) return component;
        }
        return nullptr;
    }

    /// Searches the whole subtree, each entity before its own descendants.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> found;
        for (const auto& child : children_) {
            if (auto* component = child->GetComponent<T>()) found.push_back(component);
            for (auto* component : child->GetComponentsInChildren<T>()) found.push_back(component);
        }
        return found;
    }

    bool HasAll(SlotMask slots) const { return (slots_ & slots) == slots; }

    std::string ToString() const;

private:
    void Fill(int slot, std::unique_ptr<Component> component);
    void ExpectAlive() const;

    std::weak_ptr<ECSManager> world_;
    int creationIndex_;
    std::string name_;
    bool alive_ = true;
    SlotMask slots_ = 0;
    // Kept after destruction, for the callback or routine that destroyed its own entity.
    std::array<std::unique_ptr<Component>, ComponentSlotCount> components_;
    std::weak_ptr<GameEntity> parent_;
    std::vector<EntityPtr> children_;
    std::vector<Action> destroyHandlers_;
    CoroutineContainer routines_;
};

}  // namespace ZelvoEngine
