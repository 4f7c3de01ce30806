#pragma once

#include <stdexcept>

#include "engine/TypeName.h"

namespace Engine {

/// The base of a service that is called through static functions but whose state belongs to one object.
/// The program or a test fixture creates the services in order and destroys them in reverse.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static bool Exists() { return current_ != nullptr; }

    static T& Current() {
        if (!current_) throw std::logic_error(TypeName<T>() + " is not running");
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        if (current_) throw std::logic_error(TypeName<T>() + " is running already");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

}  // namespace Engine
