#pragma once

#include "engine/scene/GameObject.h"

/// The base of a component of which one instance serves the whole run. The one built last is the instance:
/// an earlier one that wakes after that destroys its object.
template <class T>
class MonoSingleton : public Engine::Component {
public:
    /// Absent if there is none, or it has been destroyed.
    static Engine::Handle<T> I() { return dynamic_cast<T*>(instance_); }
    static void SetI(const Engine::Handle<T>& instance) { instance_ = instance.Get(); }

protected:
    MonoSingleton() { instance_ = this; }
    ~MonoSingleton() override {
        if (instance_ == this) instance_ = nullptr;
    }

    void Awake() override {
        if (instance_ != this) return gameObject()->Destroy();
        gameObject()->DontDestroyOnLoad();
        OnAwake();
    }

    virtual void OnAwake() {}

private:
    static inline MonoSingleton* instance_ = nullptr;
};
