/*
 * Checks the short texts for stat values. The decimals flag matters only below 1000, where it
 * chooses between two rounded decimals and a cut whole number.
 */
#include "Common/Formats/StatFormatUtils.h"

#include <gtest/gtest.h>

namespace {

using Common::Formats::StatFormatUtils;

TEST(StatFormatUtils, StatValuesTakeALetterFromOneThousand) {
    struct Case {
        double value;
        bool decimals;
        const char* expected;
    };
    // From 1000 on the scaled value is cut to one decimal, then written with fewer decimals as it
    // grows: 12345 gives 12.3K, 123456 gives 123K.
    const Case cases[] = {
        {12.346, true, "12.35"},
        {5, true, "5.00"},
        {999, true, "999.00"},
        {2.345, true, "2.35"},
        {12.7, false, "12"},
        {999.99, false, "999"},
        {-3.5, false, "-3"},
        {1000, true, "1.00K"},
        {1000, false, "1.00K"},
        {1234, false, "1.20K"},  // one decimal is kept, then written with two
        {12345, false, "12.3K"},
        {123456, false, "123K"},
        {123960, false, "124K"},  // the whole-number pattern rounds 123.9
        {1e6, false, "1.00M"},
        {5.5e12, false, "5.50T"},
        {2e15, false, "2000T"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StatFormatUtils::GetStringFromDouble(c.value, c.decimals), c.expected) << c.value;
    }
}

} // namespace
