#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/random/Random.h"

namespace ZelvoEngine {

/// Weighted picks and shuffles.
class MathTools {
public:
    /// The item that one draw selects from a list of (item, weight). Weights that add up to 0 are ignored.
    template <class Item, class Weight>
    static Item GetRandomIndex(const std::vector<std::pair<Item, Weight>>& weightDatas) {
        return weightDatas[DrawPosition(WeightsOf(weightDatas))].first;
    }

    /// A shuffled copy. Every position takes one draw, the last one too.
    template <class Array>
    static Array ShuffleArray(Array array, SeededRandom& random = Random::Generator()) {
        const auto count = static_cast<std::int32_t>(std::ranges::size(array));
        for (std::int32_t i = 0; i < count; ++i) std::swap(array[i], array[random.Next(i, count)]);
        return array;
    }

    /// Rolls a fraction against 0 to 10000 ten-thousandths, both included.
    static bool IsTrigger(float value);

    /// Draws from a fresh generator instead of the shared one.
    template <class Enum>
    static Enum GetRandomEnumValue() {
        SeededRandom random(SeededRandom::UnpredictableSeed());
        return Random::GetRandomEnum<Enum>(random);
    }

    /// As `Random::GetRandom`, but an empty list gives an empty item.
    template <class Item>
    static Item GetRandomItem(const std::vector<Item>& list) {
        return list.empty() ? Item{} : Random::GetRandom(list);
    }

    /// The entry whose stretch holds `draw` when the weights are laid end to end. Rounding can put a draw
    /// at the very end, which counts for the last positive weight; without any there is no entry.
    static std::optional<std::size_t> PositionOf(float draw, std::span<const float> weights);

protected:
    template <class Item, class Weight>
    static std::vector<float> WeightsOf(const std::vector<std::pair<Item, Weight>>& weightDatas) {
        std::vector<float> weights;
        weights.reserve(weightDatas.size());
        for (const auto& entry : weightDatas) weights.push_back(static_cast<float>(entry.second));
        return weights;
    }

    /// Throws for an empty list.
    static float TotalOf(std::span<const float> weights);

private:
    static std::size_t DrawPosition(std::span<const float> weights);
};

}  // namespace ZelvoEngine

namespace ZelvoGame {

/// The weighted pick on `EngineRandom`. Weights that add up to 0 are logged and give an empty item.
class MathTools : private ZelvoEngine::MathTools {
public:
    template <class Item>
    static Item GetRandomIndex(const std::vector<std::pair<Item, float>>& weightDatas) {
        const auto position = DrawPosition(WeightsOf(weightDatas));
        return position ? weightDatas[*position].first : Item{};
    }

private:
    static std::optional<std::size_t> DrawPosition(std::span<const float> weights);
};

}  // namespace ZelvoGame
