#pragma once

#include <memory>
#include <vector>

namespace ZelvoEngine {

/// What takes part in the one-second beat.
class ISecondUpdate {
public:
    virtual ~ISecondUpdate() = default;

    virtual void SecondUpdate() = 0;
};

/// What a world runs: once at start-up, then in two passes every frame.
class ISystem {
public:
    virtual ~ISystem() = default;

    virtual void Initialize() = 0;
    virtual void Execute() = 0;
    virtual void Cleanup() = 0;
};

/// The systems of one world. Every pass runs them in the order in which they were added.
class GameSystems {
public:
    GameSystems& Add(std::unique_ptr<ISystem> system);

    void Initialize();
    void Execute();
    void Cleanup();
    void SecondUpdate();

private:
    std::vector<std::unique_ptr<ISystem>> systems_;
    std::vector<ISecondUpdate*> everySecond_;
};

}  // namespace ZelvoEngine
