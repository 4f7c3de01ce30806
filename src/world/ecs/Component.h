#pragma once

#include <string>
#include <utility>

namespace ZelvoEngine {

class ECSManager;
class GameEntity;

/// The base of everything an entity can carry. A component stays in memory for as long as its entity does,
/// even after that entity was destroyed.
class Component {
public:
    virtual ~Component() = default;

    GameEntity& entity() const;
    ECSManager& manager() const;
    void SetEntity(GameEntity& owner) { entity_ = &owner; }

    virtual std::string ToString() const;
    /// Clears what the component gathered during a frame.
    virtual void Reset() {}

private:
    GameEntity* entity_ = nullptr;
};

/// A component made around one argument.
template <class Arg>
class ArgComponent : public Component {
public:
    void Init(Arg value) { arg = std::move(value); }

    Arg arg{};
};

/// The base of what a world holds exactly once.
class SingleComponent {
public:
    virtual ~SingleComponent() = default;

    ECSManager& manager() const;
    void BindManager(ECSManager& world) { manager_ = &world; }

private:
    ECSManager* manager_ = nullptr;
};

}  // namespace ZelvoEngine
