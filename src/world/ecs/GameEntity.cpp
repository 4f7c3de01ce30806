/*
 * Holds the components, children and coroutines of one entity and reports changes to its world.
 * `Fill` marks a component's slot and has the world regroup the entity, `StartCoroutine` enrolls
 * it for coroutine updates, and `Destroy` withdraws it from the world and takes its children
 * along.
 */
#include "world/ecs/GameEntity.h"

#include <fmt/format.h>

#include "world/ecs/ECSManager.h"

namespace ZelvoEngine {

GameEntity::GameEntity(std::weak_ptr<ECSManager> world, int creationIndex, std::string name)
    : world_(std::move(world)), creationIndex_(creationIndex), name_(std::move(name)) {}

ECSManager& GameEntity::manager() const {
    const auto world = world_.lock();
    if (!world) throw std::logic_error("实体所在的世界已不存在:" + name_);
    return *world;
}

void GameEntity::Destroy() {
    if (!alive_) return;
    // `Forget` may drop the last other handle, so this one keeps the entity alive to the end.
    const auto keep = shared_from_this();
    alive_ = false;
    slots_ = 0;
    if (const auto world = world_.lock()) world->Forget(*this);

    SetParent(nullptr);
    StopAllCoroutines();
    for (const auto& child : Children()) child->Destroy();
    for (const auto& handler : std::exchange(destroyHandlers_, {})) handler();
}

void GameEntity::SetParent(const EntityPtr& value) {
    const auto old = parent();
    if (value == old) return;

    const auto self = shared_from_this();
    if (value) {
        ExpectAlive();
        value->ExpectAlive();
    }
    // Starts at `value` itself and runs before any change: if A is the parent of B, giving A the
    // parent B finds A on the way up and throws with the tree intact.
    for (auto ancestor = value; ancestor; ancestor = ancestor->parent()) {
        if (ancestor == self) throw std::logic_error("实体不能成为自己的后代:" + ToString());
    }

    if (old) std::erase(old->children_, self);
    parent_ = value;
    if (value) value->children_.push_back(self);
}

std::shared_ptr<Coroutine> GameEntity::StartCoroutine(Enumerator routine) {
    ExpectAlive();
    manager().withRoutines_.Add(shared_from_this());
    return routines_.StartCoroutine(std::move(routine));
}

void GameEntity::UpdateCoroutine() {
    const auto keep = shared_from_this();
    routines_.Update();
}

std::string GameEntity::ToString() const {
    std::vector<std::string> texts;
    // Clears the lowest bit each round: 0b10100 gives slot 2, then slot 4.
    for (auto rest = slots_; rest != 0; rest &= rest - 1) {
        texts.push_back(components_[std::countr_zero(rest)]->ToString());
    }
    return fmt::format("{}-Entity_{}({})", name_, creationIndex_, fmt::join(texts, ", "));
}

void GameEntity::Fill(int slot, std::unique_ptr<Component> component) {
    ExpectAlive();
    if (const auto* held = components_[slot].get()) {
        throw std::logic_error("实体已经有组件" + Engine::TypeName(typeid(*held)) + ":" + ToString());
    }
    component->SetEntity(*this);
    components_[slot] = std::move(component);
    // The bit follows the component, since `ToString` reads the component of every marked slot.
    // The 64-bit one is needed for slots beyond 31.
    slots_ |= SlotMask{1} << slot;
    manager().Regroup(shared_from_this());
}

void GameEntity::ExpectAlive() const {
    if (!alive_) throw std::logic_error("实体已被销毁:" + ToString());
}

}  // namespace ZelvoEngine
