#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// The base of scene objects, components and assets: something with an identity, which can be destroyed.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// Never the same for two objects of one run.
    std::int64_t GetInstanceID() const { return id_; }
    bool IsDestroyed() const { return isDestroyed_; }

protected:
    Object() = default;
    void MarkDestroyed() { isDestroyed_ = true; }

private:
    static inline constinit std::int64_t lastId_ = 0;

    std::int64_t id_ = ++lastId_;
    bool isDestroyed_ = false;
};

}  // namespace Engine
