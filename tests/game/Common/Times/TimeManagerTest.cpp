/*
 * Checks the day arithmetic of TimeManager at fixed moments. A fake clock holds the time, and a
 * scoped one makes it the clock TimeManager reads until the scope ends. Calendar results are
 * turned back into timestamps to compare them with parsed dates.
 */
#include "Common/Times/TimeManager.h"

#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Common::Times::TimeManager;

std::int64_t At(const char* iso) { return *engine::core::ParseIso8601Utc(iso); }

TEST(TimeManager, ReadsTheInstalledClockAndConvertsBothWays) {
    engine::core::FakeUtcClock clock(At("2026-12-30T07:55:29.250Z"));
    const engine::core::ScopedUtcClock scoped(clock);
    EXPECT_EQ(TimeManager::Timestamp(), At("2026-12-30T07:55:29.250Z"));
    EXPECT_EQ(TimeManager::DateTimeToUnixTimeStamp(TimeManager::UnixTimeStampToDateTime(123456789)), 123456789);
    EXPECT_EQ(TimeManager::DateTimeToUnixTimeStamp(TimeManager::Today()), At("2026-12-30"));
    // A day before 1970 still starts at its own midnight.
    EXPECT_EQ(TimeManager::DateTimeToUnixTimeStamp(TimeManager::DayOf(At("1969-12-31T23:00:00Z"))), At("1969-12-31"));
}

TEST(TimeManager, TimeToNextDayCountsDownToMidnightWithSecondsCut) {
    struct Case {
        const char* Now;
        const char* Text;
    };
    // At 23:59:58.600 there are 1.4 seconds left, shown as 1. Midnight itself gives zero and not
    // 24 hours.
    const Case cases[] = {
        {"2026-12-30T23:59:58.600Z", "00:00:01"},
        {"2026-12-31T00:00:00.000Z", "00:00:00"},
        {"2026-12-31T00:00:00.001Z", "23:59:59"},
        {"2026-12-31T13:30:15.999Z", "10:29:44"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Now);
        engine::core::FakeUtcClock clock(At(c.Now));
        const engine::core::ScopedUtcClock scoped(clock);
        EXPECT_EQ(TimeManager::GetTimeToNextDay(), c.Text);
    }
}

TEST(TimeManager, PassedSecondsDivideTheMillisecondDifference) {
    // (900 - 300) / 1000 = 0.6. Swapped arguments give a negative result, which is not cut to
    // zero.
    EXPECT_FLOAT_EQ(TimeManager::GetPassedTimeInSeconds(900, 300), 0.6f);
    EXPECT_FLOAT_EQ(TimeManager::GetPassedTimeInSeconds(300, 900), -0.6f);
    engine::core::FakeUtcClock clock(At("2026-12-30T00:01:00Z"));
    const engine::core::ScopedUtcClock scoped(clock);
    // With one argument, the installed clock supplies the later moment.
    EXPECT_FLOAT_EQ(TimeManager::GetPassedTimeInSeconds(At("2026-12-30T00:00:00Z")), 60.0f);
}

} // namespace
