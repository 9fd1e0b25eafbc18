/*
 * Checks how the current level is found from the level list and the saved states. The search walks
 * the list in order, creates a state for a level it looks at, and stops at the first one not
 * completed. The tests steer it by marking states completed in the save record, then feed it
 * tuning it cannot use and look for the file and key in the error. The shipped levels are checked
 * last.
 */
#include "Core/Levels/LevelUtils.h"

#include "game/Common/Save/SaveTestApp.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Core::Levels::LevelUtils;
using SaveTesting::SaveTestApp;

constexpr const char* Settings = R"({"AutoSavePeriod": 300, "LevelsConfig": "Levels/LevelsConfig"})";
// A battle list with the one entry a level needs to be usable.
constexpr const char* OneBattle = R"([{"EnemySets": [{"UnitConfigs": ["Units/Wave"]}], "Blocks": 1}])";

struct LevelUtilsTest : testing::Test {
    SaveTestApp app{Settings};

    void SetUp() override {
        app.WriteResource("Levels/LevelsConfig", R"({"Levels": ["Levels/A", "Levels/B", "Levels/C"]})");
        // Level a is written to Levels/A: the file name takes the capital letter, the id the small
        // one.
        for (const char* id : {"a", "b", "c"}) WriteLevel(std::string(1, static_cast<char>(std::toupper(id[0]))), id);
    }

    // The battles text goes into the JSON as it is, without quotes, so it must itself be a valid
    // JSON array.
    void WriteLevel(const std::string& name, const std::string& id, const std::string& battles = OneBattle) const {
        app.WriteResource("Levels/" + name, R"({"Id": ")" + id + R"(", "BattleDatas": )" + battles + "}");
    }

    // Initializes the app here and not in SetUp, so a test can still write resources before
    // calling it.
    [[nodiscard]] LevelUtils Make() {
        app.Init->Initialize();
        return LevelUtils(*app.Assets, *app.Provider);
    }

    // A reference to the live record: marking a level completed through it changes what the next
    // lookup finds.
    [[nodiscard]] Common::Save::SaveStates<Core::Levels::LevelState>& States() const {
        return app.Provider->State().LevelsState.LevelStates;
    }

    // Lists the stored states without going through GetOrCreateState, which would add the very
    // entries the test wants to find missing.
    [[nodiscard]] std::vector<std::string> StoredIds() const {
        std::vector<std::string> ids;
        for (const auto& [id, state] : States().States()) ids.push_back(id);
        return ids;
    }
};

TEST_F(LevelUtilsTest, TheCurrentLevelIsTheFirstNotCompletedOrTheLastOnceAllAre) {
    const LevelUtils levels = Make();
    EXPECT_EQ(levels.GetCurrentLevelIndex(), 0);
    // Only the levels looked at on the way get a state.
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"a"}));
    // With a completed, the search goes on to b and stops there, so b gains a state and c still
    // has none.
    States().GetOrCreateState("a").IsCompleted = true;
    EXPECT_EQ(levels.GetCurrentLevelIndex(), 1);
    EXPECT_EQ(levels.GetLevelConfigByCurrentLevelIndex().Id, "b");
    EXPECT_EQ(StoredIds(), (std::vector<std::string>{"a", "b"}));
    // A later level completed out of order does not skip the one before it.
    States().GetOrCreateState("c").IsCompleted = true;
    EXPECT_EQ(levels.GetCurrentLevelIndex(), 1);
    // Now a, b and c are completed and no open level is left, so the answer stays at the last
    // index, 2.
    States().GetOrCreateState("b").IsCompleted = true;
    EXPECT_EQ(levels.GetCurrentLevelIndex(), 2);
    EXPECT_EQ(levels.GetLevelConfigByCurrentLevelIndex().Id, "c");
}

// The 4 is written through the returned reference and read back from the record, which would fail
// if a copy were returned.
TEST_F(LevelUtilsTest, TheCurrentLevelsStateIsTheOneTheRecordSaves) {
    const LevelUtils levels = Make();
    levels.GetLevelStateByCurrentLevelIndex().MaxCompletedBattles = 4;
    EXPECT_EQ(States().GetOrCreateState("a").MaxCompletedBattles, 4);
}

TEST_F(LevelUtilsTest, TuningThatCannotGiveACurrentLevelNamesTheFileAndKey) {
    struct Case {
        const char* Name;
        // Null stands for the usual list of Levels/A and Levels/B.
        const char* Config;
        // Null means that no file is written for Levels/B.
        const char* LevelB;
        std::vector<std::string> Parts;
    };
    const Case cases[] = {
        {"no levels", R"({"Levels": []})", nullptr, {"LevelsConfig.json", "Levels", "at least one level"}},
        {"a null level", R"({"Levels": ["Levels/A", null]})", nullptr, {"LevelsConfig.json", "Levels[1]", "config"}},
        {"a level without battles", nullptr, R"({"Id": "b", "BattleDatas": []})",
         {"LevelsConfig.json", "Levels[1]", "Levels/B", "battle"}},
        {"a level without an id", nullptr, R"({"BattleDatas": [{"EnemySets": [{"UnitConfigs": ["Units/Wave"]}]}]})", {"Levels[1]", "Levels/B", "id"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new app for each case, so the files of one case cannot hide or cause the error of
        // another.
        SaveTestApp broken{Settings};
        broken.WriteResource("Levels/LevelsConfig", c.Config ? c.Config : R"({"Levels": ["Levels/A", "Levels/B"]})");
        broken.WriteResource("Levels/A", R"({"Id": "a", "BattleDatas": [{"EnemySets": [{"UnitConfigs": ["Units/Wave"]}]}]})");
        if (c.LevelB) broken.WriteResource("Levels/B", c.LevelB);
        broken.Init->Initialize();
        // Built outside the try block: bad tuning must not throw here but at the first lookup.
        const LevelUtils levels(*broken.Assets, *broken.Provider);
        try {
            (void)levels.GetCurrentLevelIndex();
            // Reached when nothing was thrown; it records the failure and lets the remaining cases
            // run.
            ADD_FAILURE() << "no error";
        } catch (const engine::storage::DataError& e) {
            const std::string message = e.what();
            // Looks for the parts that lead to the faulty entry and leaves the rest of the wording
            // free.
            for (const auto& part : c.Parts) EXPECT_NE(message.find(part), std::string::npos) << message;
        }
    }
    // These settings are the helper's own and give no level list, so the error must name the
    // settings file and the key.
    SaveTestApp none;
    none.Init->Initialize();
    const LevelUtils levels(*none.Assets, *none.Provider);
    try {
        (void)levels.GetLevelConfigByCurrentLevelIndex();
        ADD_FAILURE() << "no error";
    } catch (const engine::storage::DataError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("GameSettings.json"), std::string::npos) << message;
        EXPECT_NE(message.find("LevelsConfig"), std::string::npos) << message;
    }
}

// The shipped chapters: a new player starts in the first of three, of 5, 6 and 7 battles.
TEST(LevelUtilsShipped, ThreeChaptersOfFiveSixAndSevenBattles) {
    engine::storage::Resources resources(TB_RESOURCES_DIR);
    Infrastructure::AssetProvider assets(resources);
    Common::Save::GameStateProvider provider;
    // A new game state has no completed level, which is why index 0 is expected; it is set before
    // the first lookup reads it.
    provider.SetState(std::make_unique<Common::Save::GameState>());
    const LevelUtils levels(assets, provider);
    EXPECT_EQ(levels.GetCurrentLevelIndex(), 0);
    const auto& config = *assets.Settings().LevelsConfig;
    // Stops the test on a wrong count, since the loop below indexes three levels.
    ASSERT_EQ(config.Levels.size(), 3u);
    const std::pair<const char*, int> expected[] = {{"level_1", 5}, {"level_2", 6}, {"level_3", 7}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(config.Levels[i]->Id, expected[i].first);
        EXPECT_EQ(config.Levels[i]->BattleCount(), expected[i].second);
        EXPECT_FALSE(config.Levels[i]->FullTitle.empty());
    }
}

} // namespace
