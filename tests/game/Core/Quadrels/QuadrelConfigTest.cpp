/*
 * Runs CheckValues on a config that passes and on fresh copies of it, each spoiled in one way. A
 * spoiled copy must throw a DataError whose message holds both the file path handed in and the
 * quoted key at fault.
 */
#include "Core/Quadrels/QuadrelConfig.h"

#include "engine/storage/DataError.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using namespace Core::Quadrels;

// One material, one figure two cells wide and one sprite are enough to pass; the other fields keep
// their defaults.
QuadrelConfig Playable() {
    QuadrelConfig config;
    config.CellLayerMaterials.emplace_back("M", std::make_shared<const engine::scene::Material>());
    auto shape = std::make_shared<FigureShape>();
    shape->Rows = {"##"};
    config.FigurePrefabs.emplace_back("Quadrels/Figures/Bar2H", shape);
    config.FigurePartSprites = {"part_red"};
    return config;
}

// Bad tuning stops the start naming the file and the key.
TEST(QuadrelConfig, TuningNoBoardCanPlayWithNamesItsKey) {
    struct Case {
        const char* Key;
        std::function<void(QuadrelConfig&)> Spoil;
    };
    // The 8 by 1 field has a single column, too narrow for the "##" figure. ClearLinesCount drops
    // to 1 there so that the figure is what gets reported.
    const Case cases[] = {
        {"CellLayerMaterials", [](QuadrelConfig& c) { c.CellLayerMaterials.clear(); }},
        {"FigurePrefabs", [](QuadrelConfig& c) { c.FigurePrefabs.clear(); }},
        {"FigurePartSprites", [](QuadrelConfig& c) { c.FigurePartSprites.clear(); }},
        {"ClearLinesCount", [](QuadrelConfig& c) { c.ClearLinesCount = 9; }},
        {"FigurePrefabs[0]", [](QuadrelConfig& c) {
             auto empty = std::make_shared<FigureShape>();
             // Neither row has a '#', so the figure has no cell to place.
             empty->Rows = {"..", "."};
             c.FigurePrefabs[0].Reset("Quadrels/Figures/Empty", empty);
         }},
        {"FigurePrefabs[0]", [](QuadrelConfig& c) { c.FieldSize = {8, 1}; c.ClearLinesCount = 1; }},
        {"MaxBonusCount", [](QuadrelConfig& c) { c.MaxBonusCount = -1; }},
        {"BonusDatas[0]", [](QuadrelConfig& c) { c.BonusDatas.emplace_back(); }},
        {"BonusDatas[0]", [](QuadrelConfig& c) {
             // The entry gets a config here, unlike in the case above, so the negative weight is
             // what fails.
             c.BonusDatas.emplace_back().Config.Reset("Quadrels/Bonuses/Any", std::make_shared<Bonuses::BonusConfig>());
             c.BonusDatas[0].Weight = -1;
         }},
    };
    // Without this, a base config that was itself refused could pass for a spoiled one.
    EXPECT_NO_THROW(Playable().CheckValues("Quadrels/QuadrelConfig.json"));
    for (const Case& entry : cases) {
        QuadrelConfig config = Playable();
        entry.Spoil(config);
        try {
            config.CheckValues("Quadrels/QuadrelConfig.json");
            // This failure doesn't end the test, so the remaining cases still run.
            ADD_FAILURE() << entry.Key << " was accepted";
        } catch (const engine::storage::DataError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("Quadrels/QuadrelConfig.json"), std::string::npos) << message;
            // The closing quote matters: "FigurePrefabs" doesn't match a message that names
            // "FigurePrefabs[0]".
            EXPECT_NE(message.find(std::string("\"") + entry.Key + "\""), std::string::npos) << message;
        }
    }
}

} // namespace
