/*
 * Converts between clock readings, Unix seconds, UTC days and display text. Day comparisons and
 * unit counts share one division that rounds down, so moments before 1970 and negative durations
 * land in the unit that contains them. The short time strings are the exception to UTC: they go
 * through the machine's local time zone.
 */
#include "core/time/TimeTool.h"

#include <fmt/format.h>

#include <ctime>

#include "core/maths/Numeric.h"
#include "engine/devices/Clock.h"

namespace {

namespace chrono = std::chrono;

template <std::integral T>
T DivideDown(T value, std::type_identity_t<T> divisor) {
    // Integer division truncates toward zero, so one is taken off when the remainder is negative:
    // -1 / 60 is 0 with remainder -1, which gives -1. This holds for positive divisors.
    return value / divisor - (value % divisor < 0);
}

TimeTool::DateTime Now() {
    return chrono::floor<chrono::seconds>(Engine::Clock::Now());
}

}  // namespace

std::uint64_t TimeTool::GetCurTime() {
    return Numeric::Saturate<std::uint64_t>(TimeStamp(Now()));
}

TimeTool::DateTime TimeTool::GetDateTime(std::int64_t timeStamp) {
    return DateTime(chrono::seconds(timeStamp));
}

bool TimeTool::IsSameDay(DateTime dateTime1, DateTime dateTime2) {
    return DivideDown(TimeStamp(dateTime1), Day) == DivideDown(TimeStamp(dateTime2), Day);
}

bool TimeTool::IsToday(std::int64_t timeStamp) {
    return IsSameDay(GetDateTime(timeStamp), Now());
}

std::int32_t TimeTool::GetMinute(std::int32_t time) {
    return DivideDown(time, Minute);
}

std::int32_t TimeTool::GetHour(std::int32_t time) {
    return DivideDown(time, Hour);
}

std::int32_t TimeTool::GetDay(std::int32_t time) {
    return DivideDown(time, Day);
}

std::string TimeTool::GetTimeText(std::int32_t time) {
    const auto minutes = GetMinute(time % Hour);
    // The comparisons are strict, so an exact unit stays in the smaller form: 60 gives "60秒" and
    // 86400 gives "24时0钟0秒". Negative times fall through to plain seconds.
    if (time > Day) return fmt::format("{0}天{1}时{2}分", GetDay(time), GetHour(time % Day), minutes);
    if (time > Hour) return fmt::format("{0}时{1}钟{2}秒", GetHour(time), minutes, time % Minute);
    if (time > Minute) return fmt::format("{0}分{1}秒", GetMinute(time), time % Minute);
    return fmt::format("{0}秒", time);
}

std::string TimeTool::GetTimeText(std::uint64_t time) {
    return GetTimeText(static_cast<std::int32_t>(time));
}

std::string TimeTool::TimeStamp() {
    // Rounds to the nearest millisecond, while UTCUnixMilliTimestamp rounds down, so the two can
    // differ by one for the same instant.
    return std::to_string(
        chrono::round<chrono::milliseconds>(Engine::Clock::Now()).time_since_epoch().count());
}

std::int64_t TimeTool::TimeStamp(DateTime time) {
    return time.time_since_epoch().count();
}

std::string TimeTool::NowDate() {
    const chrono::year_month_day date(chrono::floor<chrono::days>(Now()));
    return fmt::format("{:04}-{:02}-{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
}

namespace ZelvoEngine_Chat {

std::uint64_t TimeTools::UTCUnixMilliTimestamp() {
    const auto now = chrono::floor<chrono::milliseconds>(Engine::Clock::Now());
    return Numeric::Saturate<std::uint64_t>(now.time_since_epoch().count());
}

std::string TimeTools::UTCUnixTimestamp2ShortTimeString(std::uint64_t value) {
    const auto time = Numeric::Saturate<std::time_t>(value);
    std::tm local{};
    // localtime_r fills the caller's buffer rather than a shared one, and returns null when the
    // year does not fit in an int.
    if (!localtime_r(&time, &local)) return {};
    return fmt::format("{:02}:{:02}", local.tm_hour, local.tm_min);
}

std::string TimeTools::UTCUnixMilliTimestamp2ShortTimeString(std::uint64_t value) {
    return UTCUnixTimestamp2ShortTimeString(value / 1000);
}

}  // namespace ZelvoEngine_Chat
