#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

#include "engine/Object.h"
#include "engine/TypeName.h"

namespace Engine {

/// A checked reference to a scene object or a component. It does not keep its target alive: once that is
/// destroyed the handle reads as absent, and using it throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    /// Not from the target's constructor: a handle made there stays absent.
    Handle(T* target) : target_(target) {
        if (target) life_ = target->weak_from_this();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    /// Null if absent. The memory behind the pointer lasts until the end of the frame.
    T* Get() const { return !life_.expired() && !target_->IsDestroyed() ? target_ : nullptr; }

    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = Get()) return *target;
        throw std::runtime_error("Use of an absent or destroyed " + TypeName<T>());
    }

    /// Absent if the target is no `U`.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// All absent handles are equal.
    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    std::weak_ptr<Object> life_;
};

class GameObject;
using Node = Handle<GameObject>;

}  // namespace Engine
