#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "config/GameEnums.h"

namespace ZelvoEngine {
class SeededRandom;
}

/// The monsters that defend one entry of a tower floor. A save keeps only the entry's seed, so the order of
/// the draws must never change.
struct TowerUnitInfo {
    struct Monster {
        Monster(std::uint32_t level, ZelvoEngine::SeededRandom& random);
        bool operator==(const Monster&) const = default;

        std::uint32_t lv;
        std::uint32_t config_id;
        GameQualityType qualityType;
        /// Three pairs of skill id and skill level.
        std::vector<std::pair<int, int>> skills;
    };

    /// The order of the places before shuffling.
    static constexpr std::array InsertNum = {2, 1, 3, 0, 4, 7, 6, 8, 5, 9};

    TowerUnitInfo(std::uint32_t towerLv, ZelvoEngine::SeededRandom& random);

    /// The monster at the lowest occupied place.
    const Monster& GetFirst() const;

    /// By formation place.
    std::array<std::optional<Monster>, InsertNum.size()> monsters;
};
