/*
 * Checks the comparison that takes a sign, a main value and the value to compare with, for both
 * int and float. Each sign is tried with the main value below, equal to and above the other one,
 * and a sign with no meaning must throw instead of giving a result.
 */
#include "Core/Conditions/ProxyCondition.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using Core::Conditions::CompareSign;
using Core::Conditions::ProxyCondition;

TEST(ProxyCondition, ComparesMainAgainstTheTunedValueWithBothOverloads) {
    struct Case {
        CompareSign Sign;
        // main below, equal to and above compare
        bool Below, Equal, Above;
    };
    // For Less, 1 against 2 is true while 2 against 2 and 3 against 2 are false, which gives the
    // row true, false, false.
    const Case cases[] = {
        {CompareSign::Equal, false, true, false},        {CompareSign::NotEqual, true, false, true},
        {CompareSign::Greater, false, false, true},      {CompareSign::GreaterOrEqual, false, true, true},
        {CompareSign::Less, true, false, false},         {CompareSign::LessOrEqual, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Sign));
        EXPECT_EQ(ProxyCondition::Compare(c.Sign, 1, 2), c.Below);
        EXPECT_EQ(ProxyCondition::Compare(c.Sign, 2, 2), c.Equal);
        EXPECT_EQ(ProxyCondition::Compare(c.Sign, 3, 2), c.Above);
        EXPECT_EQ(ProxyCondition::Compare(c.Sign, 0.5f, 0.75f), c.Below);
        EXPECT_EQ(ProxyCondition::Compare(c.Sign, 0.75f, 0.75f), c.Equal);
        EXPECT_EQ(ProxyCondition::Compare(c.Sign, 1.0f, 0.75f), c.Above);
    }
    // No tolerance: the nearest float above is not equal.
    EXPECT_FALSE(ProxyCondition::Compare(CompareSign::Equal, 0.75f, 0.75000006f));
}

TEST(ProxyCondition, ASignOutsideTheSixThrowsNamingIt) {
    // These are the nearest integers on either side of the valid signs.
    for (const int sign : {-1, 6}) {
        try {
            (void)ProxyCondition::Compare(static_cast<CompareSign>(sign), 1, 1);
            // ADD_FAILURE records the failure and lets the loop go on to the next sign, where FAIL
            // would leave the test.
            ADD_FAILURE() << "no throw for " << sign;
        } catch (const std::out_of_range& e) {
            EXPECT_NE(std::string(e.what()).find("CompareSign"), std::string::npos);
        }
        EXPECT_THROW((void)ProxyCondition::Compare(static_cast<CompareSign>(sign), 1.0f, 1.0f), std::out_of_range);
    }
}

} // namespace
