/*
 * Checks how numbers are shortened by a letter with a chosen number of decimals. Letters begin at
 * 10000 for a float and at 1000 for a double, so the argument's type decides the text as well as
 * its value.
 */
#include "Common/Formats/NumberFormatter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Common::Formats::NumberFormatter;

TEST(NumberFormatter, FloatsRoundAfterDividingAndDropTrailingZeros) {
    struct Case {
        float number;
        int places;
        const char* expected;
    };
    // 12345 is divided to 12.345 and then rounded to 12.35K. 999999 becomes 999.999, rounds to
    // 1000 and is not divided again. Below the threshold the places are ignored.
    const Case cases[] = {
        {0, 2, "0"},
        {1234.4f, 2, "1234"},
        {2.5f, 0, "3"},  // halves away from zero
        {-2.5f, 0, "-3"},
        {9999.6f, 2, "10000"},  // rounding below the threshold never adds a letter
        {10000, 0, "10K"},
        {12345, 2, "12.35K"},
        {15000, 2, "15K"},
        {123456, 0, "123K"},
        {1.5e6f, 3, "1.5M"},
        {2500000, 2, "2.5M"},
        {999999, 1, "1000K"},
        {2.5e18f, 2, "2500Q"},  // five divisions, then no further letter
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatter::FormatNumber(c.number, c.places), c.expected) << c.number << " " << c.places;
    }
}

TEST(NumberFormatter, DoublesTakeALetterFromOneThousand) {
    struct Case {
        double number;
        int places;
        const char* expected;
    };
    // 1e21 divided five times by 1000 leaves 1000000 in front of the last letter.
    const Case cases[] = {
        {999.4, 2, "999"},
        {1000, 2, "1K"},
        {1234, 2, "1.23K"},
        {2.5e18, 2, "2500Q"},
        {1e21, 1, "1000000Q"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberFormatter::FormatNumber(c.number, c.places), c.expected) << c.number << " " << c.places;
    }
}

} // namespace
