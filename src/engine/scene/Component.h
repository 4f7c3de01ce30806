#pragma once

#include <vector>

#include "engine/Action.h"
#include "engine/Object.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Routine.h"

namespace Engine {

/// A behaviour of a scene object. The engine calls the steps below; a step that throws is logged, and the
/// frame goes on.
class Component : public Object {
public:
    /// The object that carries this component. Not yet set in the constructor.
    const Node& gameObject() const { return gameObject_; }
    bool IsActive() const { return isEnabled_; }

    /// Runs the routine up to its first wait, and the rest in later frames. It ends when the object is
    /// deactivated or destroyed; on an inactive object it does not start, which is logged.
    RoutineHandle StartCoroutine(Routine routine);
    void StopAllCoroutines();

    /// Timed calls on game time. They go on while the object is inactive, and end with the component.
    void Invoke(Action action, float delay);
    void InvokeRepeating(Action action, float delay, float interval);
    void CancelInvoke();

    /// Destroys this component alone.
    void Destroy();

protected:
    /// Once, when the object is first active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void Start() {}
    /// Once a frame while the object is active. These two cost nothing unless overridden, because the base
    /// versions sign off; so an override must not call them.
    virtual void Update() { hasUpdate_ = false; }
    virtual void LateUpdate() { hasLateUpdate_ = false; }
    /// Once after each `OnEnable`.
    virtual void OnDisable() {}
    /// For a component that has woken. Its handle and its object's still work here.
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class Scene;

    std::shared_ptr<Component> Shared();
    void Run(void (Component::*step)());
    void FollowObject();

    Node gameObject_;
    std::vector<RoutineHandle> routines_;
    std::vector<RoutineHandle> timedCalls_;
    bool isAwake_ = false;
    bool isEnabled_ = false;
    bool owesOnDisable_ = false;
    bool isStarted_ = false;
    bool isDying_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
};

}  // namespace Engine
