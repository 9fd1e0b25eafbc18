#include "Core/Levels/LevelConfig.h"

#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/storage/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The shipped chapters: blocks 6, 8, then 10 a battle and none for the boss at the end; a bomb
// for sure after the first battle, a bomb or a rocket at a quarter later; enemies 0.1 stronger a
// battle; each chapter on the 8 x 8 board with the bomb and rocket items.
TEST(LevelConfigShipped, TheThreeChaptersFollowTheirPlan) {
    engine::storage::Resources resources(TB_RESOURCES_DIR);
    Infrastructure::AssetProvider assets(resources);
    struct Chapter {
        const char* Title;
        const char* FullTitle;
        float Scale;
        int Battles;
    };
    const Chapter chapters[] = {
        {"Forest", "Chapter 1: Forest", 0, 5}, {"Swamp", "Chapter 2: Swamp", 0.5F, 6}, {"Peaks", "Chapter 3: Peaks", 1, 7}};
    const auto& levels = assets.Settings().LevelsConfig->Levels;
    ASSERT_EQ(levels.size(), std::size(chapters));
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto& level = *levels[i];
        SCOPED_TRACE(level.Id);
        EXPECT_EQ(level.Title, chapters[i].Title);
        EXPECT_EQ(level.FullTitle, chapters[i].FullTitle);
        EXPECT_FLOAT_EQ(level.BaseEnemyScaleValue, chapters[i].Scale);
        ASSERT_EQ(level.BattleCount(), chapters[i].Battles);
        ASSERT_TRUE(level.QuadrelConfig);
        EXPECT_EQ(level.QuadrelConfig->FieldSize, glm::ivec2(8, 8));
        EXPECT_EQ(level.QuadrelConfig->BombConfig->Id, "bomb");
        EXPECT_EQ(level.QuadrelConfig->RocketConfig->Id, "rocket");
        for (int b = 0; b < level.BattleCount(); ++b) {
            const auto& battle = level.BattleDatas[static_cast<std::size_t>(b)];
            const bool last = b == level.BattleCount() - 1;
            EXPECT_EQ(battle.Blocks, last ? 0 : std::min(6 + 2 * b, 10)) << b;
            EXPECT_EQ(battle.BossWave, last) << b;
            EXPECT_NEAR(battle.EnemyBattleStatsCoefficient, 0.1F * static_cast<float>(b), 1e-5F) << b;
            EXPECT_FLOAT_EQ(battle.BombChance, b == 0 ? 1.0F : 0.25F) << b;
            EXPECT_FLOAT_EQ(battle.RocketChance, b == 0 ? 0.0F : 0.25F) << b;
        }
    }
    // The run's own items never show as earned at the run's end.
    std::vector<std::string> blackList;
    for (const auto& item : assets.Settings().AutoBattleConfig->LevelInventoryRewardBlackList) blackList.push_back(item->Id);
    EXPECT_EQ(blackList, (std::vector<std::string>{"exp", "player_level", "bomb", "rocket", "block"}));
}

} // namespace
