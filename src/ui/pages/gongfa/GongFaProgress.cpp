/*
 * Turns experience into a share of the full amount, and that share into the name of a stage.
 */
#include "ui/pages/gongfa/GongFaProgress.h"

#include <algorithm>
#include <utility>

float GetGongFaProgress(std::uint32_t exp, int fullExp) {
    // Without this, 0 of 0 would give NaN, which clamp lets through.
    if (fullExp == 0) return 0;
    return std::clamp(static_cast<float>(exp) / static_cast<float>(fullExp), 0.f, 1.f);
}

std::string GetCurExpState(float progress) {
    static constexpr std::pair<double, const char*> Stages[] = {
        {0.2, "略知一二"}, {0.4, "修炼小成"}, {0.6, "渐入佳境"}, {0.8, "修炼大成"}, {1, "融会贯通"},
    };
    if (progress <= 0) return "尚未修炼";
    // An end is exclusive: 30 of 100 gives 0.3, past 0.2 but below 0.4, so the second name. A full
    // 1 matches none and falls through to the last.
    for (const auto& [end, name] : Stages) {
        if (progress < end) return name;
    }
    return "修炼圆满";
}
