#pragma once

#include <optional>

#include "world/ecs/ComponentGroup.h"
#include "world/ecs/GameSystems.h"

namespace ZelvoEngine {

template <class... Components>
class BaseSystem;

/// A system of one world, with a hook for every frame and one for every second.
template <>
class BaseSystem<> : public ISystem, public ISecondUpdate {
public:
    ECSManager& manager() const;
    void BindManager(ECSManager& world);

    /// Runs `Update`: always, or else once `ECSManager::OpenSystemUpdate` has switched this class on.
    void Execute() final;

    virtual bool isAutoUpdate() const { return true; }
    void Initialize() override {}
    virtual void Update() {}
    void Cleanup() override {}
    void SecondUpdate() override {}

protected:
    virtual void InitGroup() {}

private:
    ECSManager* manager_ = nullptr;
};

/// A system over the entities that carry all of `Components`.
template <class... Components>
class BaseSystem : public BaseSystem<> {
protected:
    const ComponentGroup<Components...>& group() const { return group_.value(); }

    void InitGroup() override { group_ = ComponentGroup<Components...>::Create(manager()); }

private:
    std::optional<ComponentGroup<Components...>> group_;
};

}  // namespace ZelvoEngine
