#pragma once

#include <memory>
#include <vector>

#include "engine/Service.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Tween.h"

namespace Engine {

/// Owns every scene object, and steps their components, routines and tweens.
class Scene : public Service<Scene> {
public:
    Scene() = default;
    ~Scene();

    static std::vector<Node> Roots();
    /// The number of living scene objects.
    static std::size_t ObjectCount();

    /// Destroys every root object that is not marked `DontDestroyOnLoad`.
    static void Unload();
    /// Destroys and frees everything, the newest root first. Call it, between frames, before ending any
    /// service that components use in their last steps.
    static void DestroyAll();

    /// One frame: start, update, tweens, routines, late update; then what has ended is freed.
    void Step();

private:
    friend class Component;
    friend class GameObject;
    friend class Tween;
    using Components = std::vector<std::shared_ptr<Component>>;

    struct OwnedRoutine {
        std::shared_ptr<Component> owner;  // Outlives the routine's frames, which point at it.
        std::shared_ptr<RoutineRun> run;
    };

    std::shared_ptr<RoutineRun> AddRoutine(std::shared_ptr<Component> owner, Routine routine);
    void Bury(std::shared_ptr<Object> object) { buried_.push_back(std::move(object)); }
    void StartNewComponents();
    void FreeWhatHasEnded();

    std::vector<std::shared_ptr<GameObject>> roots_;
    Components starting_;
    Components updating_;
    Components lateUpdating_;
    std::vector<Tween> tweens_;
    std::vector<OwnedRoutine> routines_;
    std::vector<std::shared_ptr<Object>> buried_;
};

}  // namespace Engine
