#pragma once

#include <memory>
#include <stdexcept>

namespace ZelvoEngine::AI {

/// The base of whatever acts for an owner. The owner usually holds its AI, so the link back is weak.
template <class T>
class Owned {
public:
    explicit Owned(const std::shared_ptr<T>& owner) : self_(owner) {}
    virtual ~Owned() = default;

    std::shared_ptr<T> self() const {
        auto owner = self_.lock();
        if (!owner) throw std::logic_error("AI的所有者已不存在");
        return owner;
    }

private:
    std::weak_ptr<T> self_;
};

}  // namespace ZelvoEngine::AI
