/*
 * Looks up pulse data by key in a settings object built in memory, using Time as a marker for the
 * entry that came back.
 */
#include "Common/Tweens/ScaleUpSettings.h"

#include <gtest/gtest.h>

namespace {

using Common::Formats::ScaleUpDataType;
using Common::Tweens::ScaleUpData;
using Common::Tweens::ScaleUpSettings;

TEST(ScaleUpSettings, KeyPicksTheFirstExactMatchElseTheDefault) {
    ScaleUpSettings settings;
    settings.DefaultData.Time = 1;
    ScaleUpData button;
    button.Time = 2;
    ScaleUpData shadowed;
    shadowed.Time = 3;
    // Two entries share one key: a time of 2 means the first won. The lower-case "button" gets the
    // default time 1, so the comparison respects case.
    settings.ScaleUpDataTypes = {{"Button", button}, {"Button", shadowed}};
    struct Case {
        const char* key;
        float time;
    };
    const Case cases[] = {{"Button", 2}, {"button", 1}, {"Missing", 1}, {"", 1}};
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(settings.GetScaleUpData(ScaleUpDataType(c.key)).Time, c.time) << c.key;
    }
}

} // namespace
