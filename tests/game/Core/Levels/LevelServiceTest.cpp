/*
 * Checks which level and which battle a core scene works with. Start builds a service on the
 * fixture's save record and battle provider, and its initialization picks the level for that
 * service's life. The battle, in contrast, is looked up at the time of the call from the number of
 * battles won. Calling Start twice in a test plays two scenes on one save.
 */
#include "Core/Levels/LevelService.h"

#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/Levels/LevelUtils.h"
#include "game/Common/Save/SaveTestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

using Core::Levels::LevelService;
using Core::Levels::LevelUtils;

constexpr const char* Settings = R"({"AutoSavePeriod": 300, "LevelsConfig": "Levels/LevelsConfig"})";

struct LevelServiceTest : testing::Test {
    SaveTesting::SaveTestApp app{Settings};
    // Shared with the service, so a test can change the won count after Start and the next call
    // follows it.
    Core::AutoBattles::AutoBattleProvider battles;

    void SetUp() override {
        app.WriteResource("Levels/LevelsConfig", R"({"Levels": ["Levels/A", "Levels/B"]})");
        // The Blocks values 1, 2 and 3 differ so that they tell which entry was handed out.
        app.WriteResource("Levels/A", R"({"Id": "a", "BaseEnemyScaleValue": 0.5, "QuadrelConfig": "Quadrels/Board",
            "BattleDatas": [{"EnemySets": [{"UnitConfigs": ["Units/Wave"]}], "Blocks": 1}, {"EnemySets": [{"UnitConfigs": ["Units/Wave"]}], "Blocks": 2}, {"EnemySets": [{"UnitConfigs": ["Units/Wave"]}], "Blocks": 3, "BossWave": true}]})");
        app.WriteResource("Levels/B", R"({"Id": "b", "BattleDatas": [{"EnemySets": [{"UnitConfigs": ["Units/Wave"]}], "Blocks": 9}]})");
        app.WriteResource("Quadrels/Board", R"({"FieldSize": {"x": 6, "y": 7},
            "CellLayerMaterials": ["Quadrels/Materials/CellLayer0"], "FigurePrefabs": ["Quadrels/Figures/Single"],
            "FigurePartSprites": ["part_red"]})");
        app.WriteResource("Quadrels/Materials/CellLayer0", R"({"Colors": {}})");
        app.WriteResource("Quadrels/Figures/Single", R"({"Rows": ["#"]})");
        app.Init->Initialize();
        utils = std::make_unique<LevelUtils>(*app.Assets, *app.Provider);
    }

    // A core scene's start.
    LevelService Start() {
        LevelService service(*app.Assets, *app.Provider, battles, *utils);
        service.Initialize();
        return service;
    }

    // Filled in SetUp once the app is initialized, and needed by Start, which dereferences it.
    std::unique_ptr<LevelUtils> utils;
};

// After k won battles entry k is fought, the last one once k reaches the count; the level's scale
// is carried by the copy handed out, never written into the level's tuning.
TEST_F(LevelServiceTest, TheNextBattleIsEntryKUpToTheLastAndCarriesTheLevelsScaleOnACopy) {
    const LevelService service = Start();
    // Pairs of battles won and the Blocks expected. With three entries, 2 won gives entry 2 with 3
    // blocks; 3 and 7 won stay on that last entry.
    const std::pair<int, int> expected[] = {{0, 1}, {1, 2}, {2, 3}, {3, 3}, {7, 3}};
    for (const auto& [won, blocks] : expected) {
        battles.CompletedBattleCount = won;
        const auto data = service.GetCurrentDefaultBattleData();
        EXPECT_EQ(data.Blocks, blocks) << won;
        EXPECT_FLOAT_EQ(data.LevelBaseEnemyScaleValue, 0.5F) << won;
    }
    // Still 0 after five calls that handed out 0.5, so the scale did not leak into the shared
    // config.
    for (const auto& battle : service.GetLevelConfig().BattleDatas) EXPECT_FLOAT_EQ(battle.LevelBaseEnemyScaleValue, 0);
    // The board's x of 6 is the row count and its y of 7 the column count.
    EXPECT_EQ(service.FieldRowsCount(), 6);
    EXPECT_EQ(service.FieldColumnsCount(), 7);
}

TEST_F(LevelServiceTest, ASceneKeepsItsLevelAfterCompletingItAndTheNextStartTakesTheNextLevel) {
    LevelService first = Start();
    EXPECT_EQ(first.LevelIndex(), 0);
    // Written through the reference the service returns, so the change lands in the save record
    // that the next Start reads.
    first.GetLevelState().IsCompleted = true;
    first.GetLevelState().MaxCompletedBattles = 3;
    // The record's own state was written.
    EXPECT_TRUE(app.Provider->State().LevelsState.LevelStates.GetOrCreateState("a").IsCompleted);
    EXPECT_EQ(first.LevelIndex(), 0);
    EXPECT_EQ(first.GetLevelConfig().Id, "a");
    // Level a is now completed in the record, so this service picks b at index 1, which has no
    // board config.
    const LevelService next = Start();
    EXPECT_EQ(next.LevelIndex(), 1);
    EXPECT_EQ(next.GetLevelConfig().Id, "b");
    EXPECT_FALSE(next.HasQuadrelConfig());
}

} // namespace
