#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/devices/Clock.h"
#include "engine/files/TempFolder.h"
#include "support/engine/LogCapture.h"

/// Runs the engine on a temporary data folder, a fixed seed and a clock that moves only when told. An error
/// line that the test does not take from `log` fails it.
///
/// The fixture of a higher layer overrides `StartServices`, calls its base's, and then `Start`s its own.
class EngineFixture : public testing::Test {
protected:
    static constexpr float FrameTime = 1.f / 60;
    /// 2025-06-15 12:00:00 UTC.
    static constexpr std::chrono::sys_seconds StartTime{std::chrono::seconds(1'749'988'800)};

    EngineFixture();
    void SetUp() override { StartServices(); }
    void TearDown() override;

    virtual void StartServices();
    /// Destroys the scene, and then the services from the last to the first.
    virtual void StopServices();
    /// Stops and starts everything on the same data folder.
    void Restart();

    /// Creates a service that lives until `StopServices`.
    template <class T, class... Args>
    T& Start(Args&&... args) {
        const auto service = std::make_shared<T>(std::forward<Args>(args)...);
        services_.push_back(service);
        return *service;
    }

    /// Runs one frame; the wall clock moves along.
    virtual void RunFrame(float seconds = FrameTime);
    /// Runs frames for that many seconds.
    void Wait(double seconds);
    /// Moves the wall clock alone, backwards if negative, and runs one frame.
    void Jump(std::int64_t seconds);

    /// The full path of a file in tests/data.
    static std::filesystem::path TestData(const std::filesystem::path& name);

    LogCapture log;
    Engine::TempFolder folder;
    Engine::ManualClock clock{StartTime};
    /// May be changed before the services start.
    Engine::Environment environment;

private:
    std::vector<std::shared_ptr<void>> services_;
};
