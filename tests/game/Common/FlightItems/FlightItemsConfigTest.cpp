/*
 * Checks that the flight config picks the concrete data class from each entry's "$type", fills
 * absent keys with defaults, and reports an unknown type by the key it stands under.
 */
#include "Common/FlightItems/FlightItemsConfig.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

namespace {

using namespace Common::FlightItems;

// Parses the given text; the path just labels the read context and no file is opened.
FlightItemsConfig Read(const char* text) {
    FlightItemsConfig config;
    engine::storage::ReadContext ctx("resources/FlightItemsConfig.json");
    engine::storage::ReadJson(nlohmann::json::parse(text), config, ctx);
    return config;
}

TEST(FlightItemsConfig, EachFlightKindIsReadByItsTypeWithDefaultsForMissingKeys) {
    const auto config = Read(R"({
        "ShowGiveItemsData": { "$type": "LinearFlightItemsData", "MoveTime": 2 },
        "ShowStatData": { "$type": "CircleFlightItemsData", "MaxItemsCount": 3 }
    })");
    const auto* linear = dynamic_cast<const LinearFlightItemsData*>(config.ShowGiveItemsData.get());
    ASSERT_NE(linear, nullptr);
    EXPECT_FLOAT_EQ(linear->MoveTime, 2);
    // MoveTime was given but the icon limit was not, so 10 is the default.
    EXPECT_EQ(linear->GetMaxItemsCount(), 10);
    const auto* circle = dynamic_cast<const CircleFlightItemsData*>(config.ShowStatData.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetMaxItemsCount(), 3);
    EXPECT_FLOAT_EQ(circle->MinScatter, 100);
    EXPECT_FLOAT_EQ(circle->MaxScatter, 200);
    // The three phases together default to three seconds.
    EXPECT_FLOAT_EQ(circle->ScatterTime + circle->AfterScatterDelay + circle->EndPointFlightTime, 3);
    EXPECT_EQ(config.UIFlightItemPrefab, "UIFlightItem");
}

TEST(FlightItemsConfig, AnUnknownKindFailsNamingTheKey) {
    try {
        (void)Read(R"({ "ShowStatData": { "$type": "Spiral" } })");
        // Reached when no error was thrown, which would otherwise let the test pass unnoticed.
        ADD_FAILURE() << "read an unknown kind";
    } catch (const engine::storage::DataError& error) {
        EXPECT_NE(std::string(error.what()).find("ShowStatData"), std::string::npos) << error.what();
    }
}

} // namespace
