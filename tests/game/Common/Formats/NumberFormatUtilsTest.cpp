/*
 * Checks three kinds of display text: shortened counts, clock time and the price before a
 * discount. A refused discount shows in the log as well as in the empty result, so a RecordingLog
 * has to be alive while the price is computed.
 */
#include "Common/Formats/NumberFormatUtils.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Common::Formats::NumberFormatUtils;
using engine::core::LogLevel;
using engine::core::RecordingLog;

TEST(NumberFormatUtils, CountsAreWholeBelowTenThousandThenLetteredWithOneTruncatedDecimal) {
    struct Case {
        double value;
        const char* expected;
    };
    // The fraction is cut, not rounded: 12345 / 1000 is 12.345 and gives 12.3K, and 999999 stays
    // at 999.9K instead of turning into 1000K. Below the threshold the cut goes toward zero, so
    // -5.5 gives -5.
    const Case cases[] = {
        {0, "0"},
        {12.7, "12"},
        {9999, "9999"},
        {9999.9, "9999"},
        {-5.5, "-5"},
        {-20000, "-20000"},  // below every threshold
        {10000, "10K"},
        {12345, "12.3K"},
        {15000, "15K"},
        {999999, "999.9K"},
        {10100, "10.1K"},  // 10.1 - 10 is 0.0999..; the near-whole tenth still counts
        {10700, "10.7K"},
        {1250000, "1.2M"},
        {1e9, "1B"},
        {2.5e12, "2.5T"},
        {5e15, "5000T"},  // T is the largest letter
    };
    for (const Case& c : cases) EXPECT_EQ(NumberFormatUtils::GetStringFromDouble(c.value), c.expected) << c.value;
}

TEST(NumberFormatUtils, HoursMinutesSeconds) {
    struct Case {
        std::int64_t seconds;
        const char* expected;
    };
    // 3725 is 3600 + 2 * 60 + 5. Hours do not roll over into days, so 360000 seconds fill three
    // digits.
    const Case cases[] = {
        {0, "00:00:00"}, {59, "00:00:59"}, {3600, "01:00:00"}, {3725, "01:02:05"},
        {86399, "23:59:59"}, {360000, "100:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatUtils::GetHoursMinutesSecondsFormatTime(c.seconds), c.expected) << c.seconds;
    }
}

TEST(NumberFormatUtils, OldPriceEndsInNinetyNineAndRejectsDiscountsOutsideTheRange) {
    struct Case {
        double price;
        float discount;
        const char* expected;
        bool logsError;
    };
    // The expected texts divide the price by the share left after the discount and put .99 behind
    // the whole part: 10 at 25 percent is 10 / 0.75 = 13.33, shown as 13.99. A price of zero or
    // less gives an empty text quietly, while a discount of 0, 100 or below 0 also logs an error.
    const Case cases[] = {
        {4.99, 50, "9.99", false},
        {1.99, 80, "9.99", false},
        {10, 25, "13.99", false},
        {0, 50, "", false},
        {-1, 50, "", false},
        {4.99, 0, "", true},
        {4.99, 100, "", true},
        {4.99, -5, "", true},
    };
    for (const Case& c : cases) {
        // A new log for each case keeps the count from including errors of earlier rows.
        RecordingLog log;
        EXPECT_EQ(NumberFormatUtils::GetOldPrice(c.price, c.discount), c.expected) << c.price << " " << c.discount;
        EXPECT_EQ(log.Count(LogLevel::Error), c.logsError ? 1 : 0) << c.price << " " << c.discount;
    }
    RecordingLog log;
    (void)NumberFormatUtils::GetOldPrice(4.99, 100);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "discountPercent = 100"));
}

TEST(NumberFormatUtils, OldPriceStringAddsTheCurrencyCode) {
    EXPECT_EQ(NumberFormatUtils::GetOldPriceString(4.99, 50, "USD"), "9.99 USD");
}

} // namespace
