/*
 * Checks the rich text functions on fixed strings: reading colours, splitting tagged text into
 * runs, and measuring or cutting text by what is visible. A run carries its kind, its text or
 * sprite name, and the colour in force at that point, with white as the default. Malformed input
 * is not an error; it stays in the text as written.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::ui::ParseColor;
using engine::ui::ParseRichText;
using engine::ui::TextRun;

constexpr glm::vec4 White{1, 1, 1, 1};
constexpr glm::vec4 Red{1, 0, 0, 1};

TEST(RichText, ColoursFromHexAndNames) {
    // The last two digits are alpha, 0x80 = 128 out of 255. Without them alpha is 1.
    EXPECT_EQ(ParseColor("#FF000080"), glm::vec4(1, 0, 0, 128.0F / 255));
    EXPECT_EQ(ParseColor("#00ff00"), glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(ParseColor("red"), Red);
    // Rejected input gives an empty result: too few digits, a letter that is not hexadecimal, and
    // a word that merely begins with a colour name.
    EXPECT_FALSE(ParseColor("#12345"));
    EXPECT_FALSE(ParseColor("#GG0000"));
    EXPECT_FALSE(ParseColor("reddish"));
}

TEST(RichText, TagsBecomeRuns) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Closing a nested colour returns to the one around it, not straight to white. Bold tags
    // vanish without splitting the run, while an unknown tag or a lone < stays as text. A colour
    // that cannot be read leaves its opening tag visible, yet its closing tag is still dropped.
    const std::vector<Case> cases{
        {"plain", {{TextRun::Kind::Text, "plain", White}}},
        {"a<color=red>b</color>c",
         {{TextRun::Kind::Text, "a", White}, {TextRun::Kind::Text, "b", Red}, {TextRun::Kind::Text, "c", White}}},
        {"<color=#FF0000FF>x <color=#00FF00FF>y</color></color>",
         {{TextRun::Kind::Text, "x ", Red}, {TextRun::Kind::Text, "y", {0, 1, 0, 1}}}},
        {"10 <sprite name=\"Soft\">", {{TextRun::Kind::Text, "10 ", White}, {TextRun::Kind::Sprite, "Soft", White}}},
        {"<sprite name=Gem>", {{TextRun::Kind::Sprite, "Gem", White}}},
        {"<b>bold</b> a<b", {{TextRun::Kind::Text, "bold a<b", White}}},
        {"<color=nope>x</color>", {{TextRun::Kind::Text, "<color=nope>x", White}}},
        {"2 < 3 <unknown>", {{TextRun::Kind::Text, "2 < 3 <unknown>", White}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
}

TEST(RichText, PlainTextAndVisibleLength) {
    EXPECT_EQ(engine::ui::PlainText("Need <color=red>5</color> <sprite name=\"Soft\">"), "Need 5 [Soft]");
    // "Need 5 " is seven characters, and a sprite counts as one whatever its name: 8.
    EXPECT_EQ(engine::ui::VisibleLength("Need <color=red>5</color> <sprite name=\"Soft\">"), 8);
    EXPECT_EQ(engine::ui::VisibleLength("h\xC3\xA9llo"), 5); // one two-byte character
}

TEST(RichText, VisiblePrefixKeepsTagsWholeAndClosesColours) {
    const char* text = "ab<color=red>cd</color>e<sprite name=x>f";
    struct Case {
        int count;
        const char* expected;
    };
    // Seven things are visible: a, b, c, d, e, the sprite and f. A count of 3 cuts inside the red
    // part, so a closing tag is added; 6 takes the sprite tag whole; 99 is more than there is and
    // returns the full text.
    const Case cases[] = {
        {0, ""},
        {2, "ab"},
        {3, "ab<color=red>c</color>"},
        {4, "ab<color=red>cd</color>"},
        {6, "ab<color=red>cd</color>e<sprite name=x>"},
        {99, "ab<color=red>cd</color>e<sprite name=x>f"},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::ui::VisiblePrefix(text, c.count), c.expected) << c.count;
}

} // namespace
