/*
 * Makes weighted picks by drawing a number between 0 and the sum of the weights and finding the
 * stretch it falls in. Both DrawPosition versions share that search but use different random
 * sources, and only the first replaces a missing result with a position.
 */
#include "core/random/MathTools.h"

#include <numeric>

#include "core/maths/Numeric.h"
#include "core/random/EngineRandom.h"
#include "engine/Log.h"

namespace ZelvoEngine {

bool MathTools::IsTrigger(float value) {
    return value * Numeric::TenThousand >= static_cast<float>(Random::Next(0, Numeric::TenThousand));
}

std::optional<std::size_t> MathTools::PositionOf(float draw, std::span<const float> weights) {
    std::optional<std::size_t> lastPositive;
    float start = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const float end = start + weights[i];
        // The end is excluded, so with weights 2, 0 and 3 a draw of 2 passes over the empty second
        // stretch and selects the third entry.
        if (start <= draw && draw < end) return i;
        if (weights[i] > 0) lastPositive = i;
        start = end;
    }
    return lastPositive;
}

float MathTools::TotalOf(std::span<const float> weights) {
    if (weights.empty()) throw std::invalid_argument("权重数据的数量必须大于0");
    return std::accumulate(weights.begin(), weights.end(), 0.0f);
}

std::size_t MathTools::DrawPosition(std::span<const float> weights) {
    const float total = TotalOf(weights);
    const auto last = static_cast<std::int32_t>(weights.size()) - 1;
    if (total == 0) return Random::Next(0, last);
    // Without a positive weight the search finds nothing, and the last position is taken.
    return PositionOf(Random::Range(0, total), weights).value_or(last);
}

}  // namespace ZelvoEngine

std::optional<std::size_t> ZelvoGame::MathTools::DrawPosition(std::span<const float> weights) {
    const float total = TotalOf(weights);
    if (total == 0) Engine::Log::Error("各项权重之和等于0");
    // When all weights are 0 the draw is 0 too and no stretch holds it, so the result is empty.
    return PositionOf(EngineRandom::Range(0.0f, total), weights);
}
