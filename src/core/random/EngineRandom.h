#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "engine/Service.h"

/// Uniform draws for effects and test tools. They leave the sequence of `ZelvoEngine::Random` alone.
class EngineRandom : public Engine::Service<EngineRandom> {
public:
    explicit EngineRandom(std::optional<std::int32_t> seed = {});

    /// From `min` to `max` - 1, or `min` when that is no range.
    static std::int32_t Range(std::int32_t min, std::int32_t max);
    /// From `min` to `max`, both included.
    static float Range(float min, float max);

private:
    std::mt19937 generator_;
};
