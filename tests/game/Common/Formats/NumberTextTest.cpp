/*
 * Checks four ways of writing a number: by pattern, with fixed decimals and optional grouping, as
 * the shortest text, and as a padded integer. Rounding works on the decimal digits a value shows,
 * seven for a float and fifteen for a double, and halves go away from zero. The same value can
 * therefore give different text as a float and as a double.
 */
#include "Common/Formats/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

using Common::Formats::NumberText;

TEST(NumberText, PatternsRoundHalfAwayOnTheShownDigits) {
    struct Case {
        double value;
        const char* pattern;
        const char* expected;
    };
    // A 0 placeholder always writes a digit and a # only a needed one, so 0.5 in "#.##" loses its
    // leading zero. A percent sign multiplies by 100. Backslashes and quotes make literals; digits
    // fill the placeholders from the right around them, which turns 1234 into 12:34.
    const Case cases[] = {
        {1234.5, "0", "1235"},
        {-1234.5, "0", "-1235"},
        {2.345, "0.00", "2.35"},   // 2.34499.. in binary, but the shown digits round up
        {9.995, "0.00", "10.00"},  // the carry runs into the integer part
        {-1.005, "0.00", "-1.01"},
        {12.346, "0.00", "12.35"},
        {5, "0.00", "5.00"},
        {1.5, "0.##", "1.5"},
        {1.256, "0.##", "1.26"},
        {2, "0.##", "2"},
        {0.5, "#.##", ".5"},
        {12.5, "0.", "13"},
        {5, "00", "05"},
        {123, "00", "123"},  // digits beyond the placeholders are kept
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.155, "0.#%", "15.5%"},
        {1234, "00\\:00", "12:34"},
        {5, "'x'0' pts'", "x5 pts"},
        {-0.001, "0.00", "0.00"},  // nothing shown to be negative
        {0, "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText::Pattern(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
    }
}

TEST(NumberText, FloatsCarrySevenDigitsIntoAPattern) {
    // 1.005f is 1.00499999.. and 12.345f is 12.3450002..; seven digits make both a clean half.
    EXPECT_EQ(NumberText::Pattern(1.005f, "0.00"), "1.01");
    // 0.125 is exact in binary, so this is a true half and not one made by the seven digits.
    EXPECT_EQ(NumberText::Pattern(0.125f, "0.##"), "0.13");
    EXPECT_EQ(NumberText::Pattern(9999.6f, "0"), "10000");
    // The same double keeps fifteen digits and rounds down.
    EXPECT_EQ(NumberText::Pattern(static_cast<double>(1.005f), "0.00"), "1.00");
}

TEST(NumberText, PatternWithoutPlaceholderIsRejected) {
    EXPECT_THROW((void)NumberText::Pattern(1.0, "abc"), std::invalid_argument);
}

TEST(NumberText, FixedAndGrouped) {
    EXPECT_EQ(NumberText::Fixed(1234.5678, 2, true), "1,234.57");
    EXPECT_EQ(NumberText::Fixed(1234.5678, 2, false), "1234.57");
    // The value rounds to zero, and the minus sign goes with it.
    EXPECT_EQ(NumberText::Fixed(-0.004, 2, false), "0.00");
    EXPECT_EQ(NumberText::Fixed(3, 0, false), "3");
    EXPECT_EQ(NumberText::Fixed(0.5, 3, false), "0.500");
}

TEST(NumberText, DefaultIsTheShortestTextThatReadsBack) {
    struct Case {
        double value;
        const char* expected;
    };
    // Exponent form starts at 1e15 and, on the small side, below 0.0001; the exponent has at least
    // two digits.
    const Case cases[] = {
        {0, "0"},
        {0.1, "0.1"},
        {-2.5, "-2.5"},
        {9.99, "9.99"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText::Default(c.value), c.expected) << c.expected;
    // Widened to a double, 0.1f is 0.100000001.., so the shortest text has to be sought at float
    // precision.
    EXPECT_EQ(NumberText::Default(0.1f), "0.1");
    EXPECT_EQ(NumberText::Default(100.0f), "100");
}

TEST(NumberText, IntegerPadsAfterTheSign) {
    EXPECT_EQ(NumberText::Integer(5, 2), "05");
    EXPECT_EQ(NumberText::Integer(-5, 2), "-05");
    EXPECT_EQ(NumberText::Integer(123, 2), "123");
    // The smallest value has no positive counterpart in 64 bits, so negating it to get at the
    // digits would overflow.
    EXPECT_EQ(NumberText::Integer(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

} // namespace
