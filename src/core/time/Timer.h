#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "core/services/ServiceObject.h"
#include "engine/Service.h"

/// Runs actions after a stretch of game time, or once at the end of the frame.
class Timer : public Engine::Service<Timer> {
public:
    /// The keys of `ExecuteAction`.
    struct UpdateAction {
        static constexpr std::int32_t SqlSave = 1;
    };

    Timer();

    /// Runs `action` after `time` seconds, and never inside this call.
    static void Wait(float time, Action action);
    /// Runs `action` at once if `time` is not positive. Otherwise the wait ends, without the action, when
    /// the owner's object is deactivated or destroyed.
    static void Wait(Engine::Component& owner, float time, Action action);
    /// Runs `routine` to its end, and then `action`.
    static void Wait(Engine::Routine routine, Action action);
    /// Does nothing: the routine is dropped before it starts.
    static void WaitSingleIE(Engine::Component&, Engine::Routine) {}

    /// Runs `action` at the end of the frame, in place of any other that waits under `id`.
    static void ExecuteAction(std::int32_t id, Action action);
    /// The end-of-frame pass. If an action throws, all of them wait for the next pass again.
    static void RunWaitingActions();

private:
    std::map<std::int32_t, std::shared_ptr<const Action>> id2UpdateAction_;
    ServiceObject host_;
};

/// A second place for waits and routines that belong to no object in the scene.
class GameTools : public Engine::Service<GameTools> {
public:
    static void Wait(float time, Action action);
    static Engine::RoutineHandle Coroutine(Engine::Routine routine);

private:
    ServiceObject host_{"GameTools"};
};
