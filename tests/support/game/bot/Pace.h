#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Bot {

/// The value below which that many in a hundred lie. Throws for an empty list.
int Percentile(std::vector<int> values, int percent);
double Mean(const std::vector<int>& values);
/// How many in a hundred lie between the two bounds, both included.
double PercentBetween(const std::vector<int>& values, int low, int high);

/// What a run of idle battles was like.
struct BattleLog {
    std::vector<int> rounds;
    /// The strength at which each winning streak ended.
    std::vector<int> streakEnds;

    void Append(const BattleLog& other);
};

/// When things happened in a playthrough. Times are seconds since the role was created.
struct Pace {
    bool wonFirstBattle = false;
    /// By "pet", "skill", "herb" and "equipment".
    std::map<std::string, std::int64_t> firsts;
    std::map<int, std::int64_t> levelTimes;
    std::map<int, BattleLog> battlesByRealm;

    /// The day on which the level was reached; the role is created on day 1.
    int DayOf(int level) const;
    double LongestLevelInDays() const;
    BattleLog AllBattles() const;
};

}  // namespace Bot
