/*
 * Checks the rules that turn a number into text, plain or as a percentage, and how a config picks
 * one. The rule sits behind a base pointer, so the JSON carries a "$type" name; reading creates
 * the matching object and writing puts the name back. RegisterFormatTypes has to run before such a
 * field is read.
 */
#include "Common/Formats/FormatTextRuleData.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

namespace {

using namespace Common::Formats;

TEST(FormatTextRuleData, RulesWriteAtMostTwoDecimals) {
    const DefaultTextRuleData plain;
    const PercentTextRuleData percent;
    struct Case {
        // A reference lets one table hold both rules without slicing them to the base type.
        const FormatTextRuleData& rule;
        float value;
        const char* expected;
    };
    // The percent rule scales before it rounds: 0.12345 becomes 12.345 and then 12.35%. Trailing
    // zeros are dropped, so 0.155 gives 15.5%.
    const Case cases[] = {
        {plain, 2, "2"},
        {plain, 1.5f, "1.5"},
        {plain, 1.256f, "1.26"},
        {plain, 1.005f, "1.01"},  // 1.00499.. as a float, a clean half in seven digits
        {plain, -0.5f, "-0.5"},
        {plain, 0, "0"},
        {percent, 0.155f, "15.5%"},
        {percent, 1, "100%"},
        {percent, 0.0001f, "0.01%"},
        {percent, 0.12345f, "12.35%"},
        {percent, 0, "0%"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.rule.GetText(c.value), c.expected) << c.value;
}

struct StatView {
    std::shared_ptr<FormatTextRuleData> Rule;
    // Reading and writing both go through this one function, so "Rule" is the JSON key in both
    // directions.
    template <class V>
    void Fields(V& v) {
        v("Rule", Rule);
    }
};

TEST(FormatTextRuleData, ConfigsChooseTheRuleByTypeName) {
    RegisterFormatTypes();
    RegisterFormatTypes();  // a second call at start is harmless
    const std::pair<const char*, const char*> cases[] = {{"PercentTextRuleData", "50%"},
                                                         {"DefaultTextRuleData", "0.5"}};
    for (const auto& [typeName, expected] : cases) {
        StatView view;
        engine::storage::ReadJsonText(std::string(R"({"Rule": {"$type": ")") + typeName + R"("}})", view, "view");
        ASSERT_NE(view.Rule, nullptr);
        EXPECT_EQ(view.Rule->GetText(0.5f), expected);
        EXPECT_EQ(engine::storage::WriteJson(view)["Rule"]["$type"], typeName);
    }
}

TEST(FormatTextRuleData, UnknownRuleNameFailsTheRead) {
    // Registered first, so that the failure comes from the name and not from an empty registry.
    RegisterFormatTypes();
    StatView view;
    EXPECT_THROW(engine::storage::ReadJsonText(R"({"Rule": {"$type": "NoSuchRule"}})", view, "view"),
                 engine::storage::DataError);
}

} // namespace
