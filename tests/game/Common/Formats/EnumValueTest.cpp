/*
 * Checks keys that wrap a text: one without text is empty, and the JSON form is an object with the
 * text under "Value", for reading and for writing.
 */
#include "Common/Formats/EnumValue.h"

#include "engine/storage/Json.h"

#include <gtest/gtest.h>

namespace {

using namespace Common::Formats;

TEST(EnumValue, EmptyOnlyWithoutAValue) {
    EXPECT_TRUE(SoundDataType().Empty());
    EXPECT_TRUE(ScaleUpDataType().Empty());
    EXPECT_TRUE(EnumValue("").Empty());
    EXPECT_FALSE(SoundDataType("Click").Empty());
}

TEST(EnumValue, KeysReadFromConfigs) {
    ScaleUpDataType key;
    engine::storage::ReadJsonText(R"({"Value": "CoinPulse"})", key, "key");
    EXPECT_EQ(key.Value, "CoinPulse");
    EXPECT_EQ(engine::storage::WriteJson(key)["Value"], "CoinPulse");
}

} // namespace
