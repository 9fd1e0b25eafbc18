/*
 * Checks hand-written JSON output byte for byte against nlohmann's dump and against literal
 * strings. Sample texts are parsed into both the sorted and the insertion-ordered document type,
 * then passed through one shared comparison.
 */
#include "engine/storage/JsonText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <string>

namespace engine::storage {
namespace {

// The hand-written text must be the library's compact text for every kind of value, in both
// object flavours the game writes.
template <class Json>
void ExpectLibraryText(const Json& document) {
    // Indent -1 asks dump for one line without spaces, and the replace handler substitutes broken
    // UTF-8, where the default handler would throw.
    EXPECT_EQ(CompactJsonText(document), document.dump(-1, ' ', false, Json::error_handler_t::replace));
}

TEST(JsonText, CompactTextIsTheLibrarysTextForEveryKindOfValue) {
    const char* texts[] = {
        "{}",
        "[]",
        R"({"b": 1, "a": [true, false, null, -7, 18446744073709551615, 0.1, 1e300, -0.0, 3.0]})",
        R"({"Nested": {"List": [[], {}, [{"x": "y"}]], "Empty": ""}})",
        R"({"Quote\"Key": "q\"b\\s\b\f\n\r\t\u0001\u001f\u007f end"})",
        R"(["Zo\u00eb", "\u2605 star", "plain"])",
        R"({"Zo\u00eb": 1})",
        R"(-9223372036854775808)",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ExpectLibraryText(nlohmann::json::parse(text));
        // The ordered type keeps "b" before "a" while the plain one sorts them, so one input
        // yields two different expected texts.
        ExpectLibraryText(nlohmann::ordered_json::parse(text));
    }
}

TEST(JsonText, InvalidUtf8AndOddNumbersFallBackToTheLibrary) {
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["Broken"] = std::string("a\xff\xfe b");
    document[std::string("key\xc3")] = 1;
    document["NaN"] = std::numeric_limits<double>::quiet_NaN();
    document["Inf"] = std::numeric_limits<double>::infinity();
    document["Float"] = 0.1F;
    ExpectLibraryText(document);
}

TEST(JsonText, AsciiStringIsEscapedAndOtherTextIsLeftToTheCaller) {
    // The leading x shows that the call appends rather than overwrites, and that a refused string
    // leaves earlier output untouched.
    std::string out = "x";
    EXPECT_TRUE(AppendAsciiJsonString(out, "a\"b\\c\x02"));
    EXPECT_EQ(out, R"(x"a\"b\\c\u0002")");
    EXPECT_FALSE(AppendAsciiJsonString(out, "caf\xc3\xa9"));
    EXPECT_EQ(out, R"(x"a\"b\\c\u0002")");
}

} // namespace
} // namespace engine::storage
