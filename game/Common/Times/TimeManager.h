#pragma once
#include <chrono>
#include <cstdint>
#include <string>

namespace Common::Times {

// A UTC date-time to the millisecond.
using UtcDateTime = std::chrono::sys_time<std::chrono::milliseconds>;

// Wall-clock time of the game: always UTC, as Unix milliseconds, read from engine::core::UtcClock.
class TimeManager {
public:
    // Now, in Unix ms.
    [[nodiscard]] static std::int64_t Timestamp();
    [[nodiscard]] static std::int64_t DateTimeToUnixTimeStamp(UtcDateTime dateTime);
    [[nodiscard]] static UtcDateTime UnixTimeStampToDateTime(std::int64_t unixMs);
    // 00:00 UTC of the day holding unixMs.
    [[nodiscard]] static UtcDateTime DayOf(std::int64_t unixMs);
    // 00:00 UTC of the current day.
    [[nodiscard]] static UtcDateTime Today() { return DayOf(Timestamp()); }
    // Seconds from timestamp until now.
    [[nodiscard]] static float GetPassedTimeInSeconds(std::int64_t timestamp);
    // Seconds from timestamp2 to timestamp1 (negative when timestamp1 is earlier).
    [[nodiscard]] static float GetPassedTimeInSeconds(std::int64_t timestamp1, std::int64_t timestamp2);
    // Time left until the next 00:00 UTC as "HH:MM:SS", seconds truncated; at midnight itself "00:00:00".
    [[nodiscard]] static std::string GetTimeToNextDay();
};

} // namespace Common::Times
