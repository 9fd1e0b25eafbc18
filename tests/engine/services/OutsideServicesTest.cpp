/*
 * Checks the JSON text built from a list of event fields, comparing it character by character.
 */
#include "engine/services/OutsideServices.h"

#include <gtest/gtest.h>

namespace {

using engine::services::EventFields;
using engine::services::ToJsonText;

TEST(OutsideServices, FieldsBecomeOneJsonObjectInTheirOrderWithTheirTypes) {
    const struct {
        const char* Name;
        EventFields Fields;
        const char* Json;
    } cases[] = {
        {"none", {}, "{}"},
        {"order kept, not sorted", {{"time stamp", 30}, {"fps", 0.0f}, {"a", std::string("x")}},
         R"({"time stamp":30,"fps":0.0,"a":"x"})"},
        {"a double stays a number with a point", {{"energy count", 5.0}}, R"({"energy count":5.0})"},
        {"bools", {{"rewarded", true}, {"auto merge", false}}, R"({"rewarded":true,"auto merge":false})"},
        {"texts are escaped", {{"sequence", std::string("say \"hi\"")}}, R"({"sequence":"say \"hi\""})"},
    };
    // Comparing text and not parsed JSON is what makes key order and the difference between 5.0
    // and 5 visible.
    for (const auto& c : cases) EXPECT_EQ(ToJsonText(c.Fields), c.Json) << c.Name;
}

} // namespace
