/*
 * Sums up what a playthrough has recorded, with a few statistics over lists of whole numbers and
 * answers about when levels were reached. Battles are kept apart by realm and joined into one log
 * on request.
 */
#include "support/game/bot/Pace.h"

#include <algorithm>
#include <numeric>

namespace Bot {
namespace {

constexpr std::int64_t Day = 24 * 3600;

}  // namespace

int Percentile(std::vector<int> values, int percent) {
    std::ranges::sort(values);
    // The index is rounded down: of 4 values, 50 picks index 2, the upper of the middle two. A
    // percent of 100 points past the end, and at() throws.
    return values.at(values.size() * percent / 100);
}

double Mean(const std::vector<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0.) / static_cast<double>(values.size());
}

double PercentBetween(const std::vector<int>& values, int low, int high) {
    const auto count =
        std::ranges::count_if(values, [&](int value) { return value >= low && value <= high; });
    return 100. * static_cast<double>(count) / static_cast<double>(values.size());
}

void BattleLog::Append(const BattleLog& other) {
    rounds.insert(rounds.end(), other.rounds.begin(), other.rounds.end());
    streakEnds.insert(streakEnds.end(), other.streakEnds.begin(), other.streakEnds.end());
}

int Pace::DayOf(int level) const {
    return static_cast<int>(levelTimes.at(level) / Day) + 1;
}

double Pace::LongestLevelInDays() const {
    std::int64_t longest = 0;
    for (const auto& [level, time] : levelTimes) {
        // Needs a time for each level below the highest, without gaps.
        if (level > 1) longest = std::max(longest, time - levelTimes.at(level - 1));
    }
    return static_cast<double>(longest) / Day;
}

BattleLog Pace::AllBattles() const {
    BattleLog all;
    for (const auto& [realm, battles] : battlesByRealm) all.Append(battles);
    return all;
}

}  // namespace Bot
