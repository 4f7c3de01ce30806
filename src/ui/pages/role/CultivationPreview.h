#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/ConfigManager.h"

/// Tells beforehand what some rounds of cultivation with one gong fa would bring.
struct CultivationPreview {
    const GradeInfoConfig& grade;
    const GongFaInfoConfig& gongFa;
    std::int64_t roleExp = 0;
    std::int64_t gongFaExp = 0;
    /// In seconds: the time since the last collection, and the time that is banked.
    std::uint64_t hangTime = 0;
    std::uint64_t storedTime = 0;

    /// How far the gong fa is practised after gaining that much, from 0 to 1.
    float Progress(std::int64_t gain = 0) const;
    std::vector<std::string> Describe(int rounds) const;
};
