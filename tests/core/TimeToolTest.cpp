/*
 * Checks how durations and times of day are written, and when a day begins. The fixture's clock
 * starts at noon UTC and is moved by hand, so the edges around midnight can be hit exactly.
 */
#include "core/time/TimeTool.h"

#include <cstdlib>
#include <ctime>
#include <map>

#include "support/core/CoreFixture.h"

namespace {

using namespace std::chrono_literals;
using OnlineTime = ZelvoEngine_Chat::TimeTools;
using TimeToolTest = CoreFixture;

TEST_F(TimeToolTest, DurationsChangeTheirFormJustPastEachUnit) {
    const std::map<int, std::string> cases{
        {-5, "-5秒"},        {60, "60秒"},          {61, "1分1秒"},       {3600, "60分0秒"},
        {3601, "1时0钟1秒"}, {86400, "24时0钟0秒"}, {86401, "1天0时0分"}, {93784, "1天2时3分"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(TimeTool::GetTimeText(seconds), text);

    // Only the low 32 bits count, read as a signed number: 3 - 4 wraps to the largest 64-bit value
    // and reads as -1, and 2^32 + 5 reads as 5.
    EXPECT_EQ(TimeTool::GetTimeText(std::uint64_t{3} - 4), "-1秒");
    EXPECT_EQ(TimeTool::GetTimeText((std::uint64_t{1} << 32) + 5), "5秒");
    EXPECT_EQ(TimeTool::GetMinute(-30), -1);
}

TEST_F(TimeToolTest, TheDayTurnsAtMidnightUtc) {
    const auto noon = TimeTool::TimeStamp(StartTime);
    // This is 400 microseconds before midnight. Seconds and milliseconds are cut, giving 43199 and
    // one millisecond short of 43200 seconds, whereas the text stamp rounds up to midnight itself.
    clock.Advance(12h - 400us);
    EXPECT_EQ(TimeTool::GetCurTime(), noon + 43199);
    EXPECT_EQ(OnlineTime::UTCUnixMilliTimestamp(), (noon + 43200) * 1000 - 1);
    EXPECT_EQ(TimeTool::TimeStamp(), std::to_string((noon + 43200) * 1000));
    EXPECT_EQ(TimeTool::NowDate(), "2025-06-15");
    EXPECT_TRUE(TimeTool::IsToday(noon - 43200));
    EXPECT_FALSE(TimeTool::IsToday(noon - 43201));
    EXPECT_FALSE(TimeTool::IsToday(std::numeric_limits<std::int64_t>::min()));

    clock.Advance(1ms);
    EXPECT_FALSE(TimeTool::IsToday(noon));
}

TEST_F(TimeToolTest, ChatTimesAreLocal) {
    // In POSIX notation the sign is reversed, so CST-8 lies eight hours ahead of UTC: 3900 seconds
    // is 01:05 there and 09:05 here.
    setenv("TZ", "CST-8", 1);
    tzset();
    EXPECT_EQ(OnlineTime::UTCUnixTimestamp2ShortTimeString(3900), "09:05");
    EXPECT_EQ(OnlineTime::UTCUnixMilliTimestamp2ShortTimeString(3'900'999), "09:05");
    EXPECT_EQ(OnlineTime::UTCUnixTimestamp2ShortTimeString(std::uint64_t{1} << 62), "");
    unsetenv("TZ");
    tzset();
}

}  // namespace
