#pragma once

#include <cstdint>

#include "engine/Service.h"

namespace Engine {

/// Game time: the sum of the frames' steps, stretched by the time scale. All values are seconds.
class Time : public Service<Time> {
public:
    static double Now() { return Current().now_; }
    static float DeltaTime() { return Current().delta_; }
    static float UnscaledDeltaTime() { return Current().unscaledDelta_; }
    static std::int64_t FrameCount() { return Current().frameCount_; }

    static float TimeScale() { return Current().scale_; }
    static void SetTimeScale(float scale) { Current().scale_ = scale; }

    /// Forgives the rounding of steps, so that sixty steps of 1/60 reach one second.
    static bool HasReached(double moment) { return Now() + 1e-6 >= moment; }

    void BeginFrame(float seconds) {
        unscaledDelta_ = seconds;
        delta_ = seconds * scale_;
        now_ += delta_;
        ++frameCount_;
    }

private:
    double now_ = 0;
    float delta_ = 0;
    float unscaledDelta_ = 0;
    float scale_ = 1;
    std::int64_t frameCount_ = 0;
};

}  // namespace Engine
