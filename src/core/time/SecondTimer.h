#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/Component.h"

/// A countdown on a widget, in seconds of game time.
class SecondTimer : public Engine::Component {
public:
    using Tick = std::function<void(std::int32_t remaining)>;

    /// Takes the place of a running countdown. Calls `tick` at once and then after every interval, until
    /// nothing remains; then it calls `complete` instead.
    void SetContent(std::int32_t time, Tick tick, Action complete);

    std::int32_t interval = 1;

private:
    Engine::Routine CountDown(std::int32_t time, Tick tick, Action complete);
};
