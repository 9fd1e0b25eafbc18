#include "Common/Times/TimeManager.h"

#include "engine/core/UtcClock.h"

#include <fmt/format.h>

namespace Common::Times {

std::int64_t TimeManager::Timestamp() { return engine::core::UtcClock::NowUnixMs(); }

std::int64_t TimeManager::DateTimeToUnixTimeStamp(UtcDateTime dateTime) { return dateTime.time_since_epoch().count(); }

UtcDateTime TimeManager::UnixTimeStampToDateTime(std::int64_t unixMs) { return UtcDateTime(std::chrono::milliseconds(unixMs)); }

UtcDateTime TimeManager::DayOf(std::int64_t unixMs) {
    // floor, not truncation: instants before 1970 still belong to the day that holds them.
    return std::chrono::floor<std::chrono::days>(UnixTimeStampToDateTime(unixMs));
}

float TimeManager::GetPassedTimeInSeconds(std::int64_t timestamp) { return GetPassedTimeInSeconds(Timestamp(), timestamp); }

float TimeManager::GetPassedTimeInSeconds(std::int64_t timestamp1, std::int64_t timestamp2) {
    return static_cast<float>(timestamp1 - timestamp2) / 1000.0F;
}

std::string TimeManager::GetTimeToNextDay() {
    const std::int64_t now = Timestamp();
    const std::int64_t nextDay = DateTimeToUnixTimeStamp(DayOf(now) + std::chrono::days(1));
    const std::int64_t seconds = (nextDay - now) / 1000;
    // The hours within a day: a whole day left (exactly midnight) reads 00:00:00.
    const std::int64_t hours = (seconds / 3600) % 24;
    const std::int64_t minutes = (seconds / 60) % 60;
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds % 60);
}

} // namespace Common::Times
