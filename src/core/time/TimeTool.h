#pragma once

#include <chrono>
#include <cstdint>
#include <string>

/// Points in time as Unix seconds, days as UTC calendar days, and durations as the pages show them.
struct TimeTool {
    using DateTime = std::chrono::sys_seconds;

    static constexpr std::int32_t Minute = 60;
    static constexpr std::int32_t Hour = 3600;
    static constexpr std::int32_t Day = 86400;

    static std::uint64_t GetCurTime();
    static DateTime GetDateTime(std::int64_t timeStamp);
    static bool IsSameDay(DateTime dateTime1, DateTime dateTime2);
    static bool IsToday(std::int64_t timeStamp);

    /// The whole minutes, hours and days in `time` seconds, rounded down.
    static std::int32_t GetMinute(std::int32_t time);
    static std::int32_t GetHour(std::int32_t time);
    static std::int32_t GetDay(std::int32_t time);

    /// `time` seconds as "1天2时3分", "2时3钟4秒", "3分4秒" or "4秒".
    static std::string GetTimeText(std::int32_t time);
    /// Reads the low 32 bits as signed, so the difference of two times may be negative.
    static std::string GetTimeText(std::uint64_t time);

    /// The current Unix milliseconds in decimal.
    static std::string TimeStamp();
    static std::int64_t TimeStamp(DateTime time);
    /// The current UTC date, as "2026-01-31".
    static std::string NowDate();
};

namespace GameLogic {

/// The clock of the local session.
struct TimeTools {
    static std::uint64_t CurTime() { return TimeTool::GetCurTime(); }
};

}  // namespace GameLogic

namespace ZelvoEngine_Chat {

/// The clock of the online layer.
struct TimeTools {
    static std::uint64_t UTCUnixTimestamp() { return TimeTool::GetCurTime(); }
    static std::uint64_t UTCUnixMilliTimestamp();

    /// The local time of day, as "09:05". Empty for a time beyond the calendar.
    static std::string UTCUnixTimestamp2ShortTimeString(std::uint64_t value);
    static std::string UTCUnixMilliTimestamp2ShortTimeString(std::uint64_t value);
};

}  // namespace ZelvoEngine_Chat
