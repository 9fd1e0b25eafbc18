/*
 * Checks ISO 8601 parsing and formatting against Unix milliseconds, then the replaceable clock
 * behind UtcClock::NowUnixMs. Parsing gives an optional that is empty for malformed text. The
 * clock tests put a fake in place, read through the static call, and return to the system clock
 * before they end.
 */
#include "engine/core/UtcClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace {

using namespace engine::core;

// Reads the system clock without going through UtcClock, so that it can serve as an independent
// reference.
std::int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

TEST(ParseIso8601UtcTest, AcceptsDatesTimesFractionsAndOffsets) {
    struct Case {
        const char* text;
        std::int64_t ms;
    };
    // An offset is subtracted to reach UTC: 07:55:29+02:00 is 05:55:29Z, 7,200,000 ms less than
    // the first row. Text without an offset counts as UTC, and a bare date as midnight. Digits
    // past the millisecond are cut off, and ".1" means 100 ms.
    const Case cases[] = {
        {"2026-12-30T07:55:29Z", 1798617329000},
        {"2026-12-30T07:55:29.123Z", 1798617329123},
        {"2026-12-30T07:55:29.1Z", 1798617329100},
        {"2026-12-30T07:55:29.123456Z", 1798617329123},
        {"2026-12-30T07:55:29+02:00", 1798610129000},
        {"2026-12-30T07:55:29-0130", 1798622729000},
        {"2026-12-30T07:55:29+00:00", 1798617329000},
        {"2026-12-30T07:55:29", 1798617329000},
        {"2026-12-30", 1798588800000},
        {"1970-01-01T00:00:00Z", 0},
        {"1969-12-31T23:59:59.999Z", -1},
        {"2024-02-29T23:59:59.999Z", 1709251199999},
        {"2000-03-01T00:30:00+01:00", 951867000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = ParseIso8601Utc(c.text);
        // Has to be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(parsed.has_value());
        EXPECT_EQ(*parsed, c.ms);
    }
}

TEST(ParseIso8601UtcTest, RejectsMalformedText) {
    // Near misses, many with one fault each: 2026 is not a leap year, so February 29 is refused,
    // and so are hour 24, offset minutes of 75 and a space at either end.
    const char* cases[] = {
        "",
        "2026",
        "2026-12",
        "2026-13-01",
        "2026-00-10",
        "2026-02-29",
        "2026-04-31",
        "2026-12-00",
        "26-12-30",
        "2026/12/30",
        "2026-12-30T",
        "2026-12-30T24:00:00Z",
        "2026-12-30T07:60:00Z",
        "2026-12-30T07:55:61Z",
        "2026-12-30T07:55:29.Z",
        "2026-12-30T07:55:29+2:00",
        "2026-12-30T07:55:29+02:",
        "2026-12-30T07:55:29+02:75",
        "2026-12-30T07:55:29ZZ",
        "2026-12-30T07:55:29Z ",
        " 2026-12-30",
        "2026-12-30X07:55:29Z",
        "abcd-ef-ghT00:00:00Z",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(ParseIso8601Utc(text).has_value()) << '"' << text << '"';
    }
}

TEST(FormatIso8601UtcTest, WritesMillisecondsAndZ) {
    struct Case {
        std::int64_t ms;
        const char* text;
    };
    // -1 has to come out as the last millisecond of 1969, so the split into days and time must
    // round down, not toward zero.
    const Case cases[] = {
        {1798617329000, "2026-12-30T07:55:29.000Z"},
        {1798617329123, "2026-12-30T07:55:29.123Z"},
        {0, "1970-01-01T00:00:00.000Z"},
        {-1, "1969-12-31T23:59:59.999Z"},
        {1709251199999, "2024-02-29T23:59:59.999Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatIso8601Utc(c.ms), c.text);
        EXPECT_EQ(ParseIso8601Utc(c.text), c.ms) << c.text;
    }
}

TEST(FakeUtcClockTest, MovesOnlyWhenTold) {
    FakeUtcClock clock(1000);
    EXPECT_EQ(clock.NowUnixMs(), 1000);
    clock.AdvanceMs(250);
    clock.AdvanceSeconds(1.5);
    EXPECT_EQ(clock.NowUnixMs(), 2750);
    // This is -0.4 ms, less than half a millisecond, and must leave the clock at 1000 + 250 + 1500
    // = 2750. Rounding down would give 2749.
    clock.AdvanceSeconds(-0.0004);
    EXPECT_EQ(clock.NowUnixMs(), 2750);
    clock.Set(-5);
    EXPECT_EQ(clock.NowUnixMs(), -5);
}

TEST(UtcClockTest, ScopedClocksNestAndRestoreTheSystemClock) {
    FakeUtcClock outer(100);
    FakeUtcClock inner(200);
    {
        ScopedUtcClock outerScope(outer);
        EXPECT_EQ(UtcClock::NowUnixMs(), 100);
        {
            ScopedUtcClock innerScope(inner);
            EXPECT_EQ(UtcClock::NowUnixMs(), 200);
            inner.AdvanceMs(5);
            EXPECT_EQ(UtcClock::NowUnixMs(), 205);
        }
        EXPECT_EQ(UtcClock::NowUnixMs(), 100);
    }
    // The clock may move on between two reads, so the value is bracketed by a read before and a
    // read after instead of compared for equality.
    const auto before = SystemNowMs();
    const auto now = UtcClock::NowUnixMs();
    const auto after = SystemNowMs();
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
}

TEST(UtcClockTest, InstallNullGoesBackToTheSystemClock) {
    FakeUtcClock fake(42);
    UtcClock::Install(&fake);
    EXPECT_EQ(UtcClock::NowUnixMs(), 42);
    // The fake is a local of this test, so it must be uninstalled before it goes out of scope.
    UtcClock::Install(nullptr);
    EXPECT_GT(UtcClock::NowUnixMs(), 1'700'000'000'000);
}

} // namespace
