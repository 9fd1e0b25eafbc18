/*
 * Checks how numbered items in a text are filled with arguments. An item holds an index, an
 * optional width after a comma and an optional format after a colon; items may repeat and come in
 * any order. Text that breaks this shape throws.
 */
#include "Common/Formats/CompositeFormat.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Common::Formats::CompositeFormat;

TEST(CompositeFormat, FillsItemsWithTheirFormats) {
    struct Case {
        std::string actual;
        const char* expected;
    };
    // P multiplies by 100, so 0.255 gives 25.5 %. F without a count writes two decimals. Width 4
    // pads on the left and -4 on the right. Doubled braces give one brace, so the triple ones put
    // 5 inside a literal pair.
    const Case cases[] = {
        {CompositeFormat::Of("{0:D2}:{1:D2}:{2:D2}", 5, 7, 19), "05:07:19"},
        {CompositeFormat::Of("{0:00}:{1:00}", 4, 59), "04:59"},
        {CompositeFormat::Of("{0:F3}%", 12.34567), "12.346%"},
        {CompositeFormat::Of("{0:F}", 5), "5.00"},
        {CompositeFormat::Of("{0:N0}", 1234567), "1,234,567"},
        {CompositeFormat::Of("{0:P1}", 0.255), "25.5 %"},
        {CompositeFormat::Of("{0:X4}", 255), "00FF"},
        {CompositeFormat::Of("{0:x}", 255), "ff"},
        {CompositeFormat::Of("{1}{0}{1}", "a", "b"), "bab"},
        {CompositeFormat::Of("{0} {1}", 1.5f, 0.1), "1.5 0.1"},
        {CompositeFormat::Of("{{{0}}}", 5), "{5}"},
        {CompositeFormat::Of("[{0,4}|{0,-4}]", 7), "[   7|7   ]"},
        {CompositeFormat::Of("x{0}", -12), "x-12"},
        {CompositeFormat::Of("no items"), "no items"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// In order: an unclosed item, a lone closing brace, a non-numeric index, an index past the only
// argument, a non-numeric width, and a whole-number format on 1.5.
TEST(CompositeFormat, MalformedTextsAndMismatchedFormatsThrow) {
    EXPECT_THROW((void)CompositeFormat::Of("{0", 1), std::invalid_argument);
    EXPECT_THROW((void)CompositeFormat::Of("a}b", 1), std::invalid_argument);
    EXPECT_THROW((void)CompositeFormat::Of("{x}", 1), std::invalid_argument);
    EXPECT_THROW((void)CompositeFormat::Of("{1}", 1), std::invalid_argument);
    EXPECT_THROW((void)CompositeFormat::Of("{0,a}", 1), std::invalid_argument);
    EXPECT_THROW((void)CompositeFormat::Of("{0:D2}", 1.5), std::invalid_argument);
}

} // namespace
