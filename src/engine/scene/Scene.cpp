#include "engine/scene/Scene.h"

#include "engine/scene/RoutineRun.h"

namespace Engine {
namespace {

std::size_t CountTrees(const std::vector<Node>& nodes) {
    std::size_t count = nodes.size();
    for (const auto& node : nodes) count += CountTrees(node->Children());
    return count;
}

}  // namespace

Scene::~Scene() {
    DestroyAll();
}

std::vector<Node> Scene::Roots() {
    std::vector<Node> nodes;
    for (const auto& root : Current().roots_) nodes.emplace_back(root.get());
    return nodes;
}

std::size_t Scene::ObjectCount() {
    return CountTrees(Roots());
}

void Scene::Unload() {
    for (const auto& root : Roots()) {
        if (root && !root->isPersistent_) root->Destroy();
    }
}

void Scene::DestroyAll() {
    auto& self = Current();
    do {
        while (!self.roots_.empty()) self.roots_.back()->Destroy();
        self.starting_.clear();
        self.FreeWhatHasEnded();
    } while (!self.roots_.empty());
}

void Scene::Step() {
    StartNewComponents();
    for (const auto& component : updating_) {
        if (component->isEnabled_) component->Run(&Component::Update);
    }
    // Tweens go first, so that a routine sees the end of its tween in the same frame. Both lists can grow
    // while they are stepped.
    for (std::size_t i = 0; i < tweens_.size(); ++i) Tween(tweens_[i]).Step();
    for (std::size_t i = 0; i < routines_.size(); ++i) routines_[i].run->Step();

    StartNewComponents();
    for (const auto& component : lateUpdating_) {
        if (component->isEnabled_) component->Run(&Component::LateUpdate);
    }
    FreeWhatHasEnded();
}

std::shared_ptr<RoutineRun> Scene::AddRoutine(std::shared_ptr<Component> owner, Routine routine) {
    routines_.push_back({std::move(owner), std::make_shared<RoutineRun>(std::move(routine))});
    return routines_.back().run;
}

void Scene::StartNewComponents() {
    while (!starting_.empty()) {
        for (const auto& component : std::exchange(starting_, {})) {
            if (!component->isEnabled_ || std::exchange(component->isStarted_, true)) continue;
            updating_.push_back(component);
            lateUpdating_.push_back(component);
            component->Run(&Component::Start);
        }
    }
}

void Scene::FreeWhatHasEnded() {
    // The destructor of a routine's local may start or stop routines, so it runs once the list is whole.
    std::vector<OwnedRoutine> ended;
    do {
        ended.clear();
        for (const auto& routine : routines_) {
            if (routine.run->IsOver()) ended.push_back(routine);
        }
        std::erase_if(routines_, [](const OwnedRoutine& routine) { return routine.run->IsOver(); });
    } while (!ended.empty());

    std::erase_if(tweens_, [](const Tween& tween) { return tween.IsOver(); });
    std::erase_if(updating_, [](const auto& c) { return c->IsDestroyed() || !c->hasUpdate_; });
    std::erase_if(lateUpdating_, [](const auto& c) { return c->IsDestroyed() || !c->hasLateUpdate_; });
    while (!buried_.empty()) {
        // In the order of their end, so that components go before the objects that carried them.
        for (auto& object : std::exchange(buried_, {})) object.reset();
    }
}

}  // namespace Engine
