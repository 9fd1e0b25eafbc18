/*
 * Checks two rules of the experience held in the inventory: starting a run resets the stored exp
 * to 0 and the level to 1, and a loss can take no more than the whole part of what is held.
 */
#include "Core/PlayerLevels/ExpService.h"

#include "game/Core/PlayerLevels/PlayerLevelsTesting.h"

#include <gtest/gtest.h>

namespace {

using run_levels_testing::RunLevelScene;

TEST(ExpService, ARunStartsAtLevelOneWithNoExperienceWhateverTheLastRunLeft) {
    RunLevelScene run;
    run.inventory->AddToItem("exp", 7.5);
    run.inventory->AddToItem("player_level", 6);
    run.StartRun();
    EXPECT_EQ(run.Count("exp"), 0);
    EXPECT_EQ(run.Count("player_level"), 1);
    EXPECT_EQ(run.LevelUp().GetLevel(), 1);
    EXPECT_EQ(run.LevelUp().WasLevelUpLevel(), 1);
    EXPECT_FALSE(run.LevelUp().IsNeedLevelUp());
    ASSERT_NE(run.Requirement().NextLevelRequirement(), nullptr);
    EXPECT_EQ(run.Requirement().NextLevelRequirement()->RequireExp, 8);
}

TEST(ExpService, ALossNeverTakesMoreThanTheWholeExperienceHeld) {
    struct Case {
        double Held;
        float Gain;
        double Expected;
    };
    // The cap is the held amount without its fraction, so the fraction survives: 3.9 with -3.2
    // loses 3 and keeps 0.9, and 0.5 with -1 loses nothing. A gain is added as it is.
    for (const Case c : {Case{2.5, -4, 0.5}, Case{3.9, -3.2F, 0.9}, Case{5, -2, 3}, Case{0, 3.5F, 3.5}, Case{0.5, -1, 0.5}}) {
        RunLevelScene run;
        run.StartRun();
        run.inventory->AddToItem("exp", c.Held);
        int updates = 0;
        const engine::core::ScopedConnection counting = run.Exp().OnExpUpdated.Connect([&updates] { ++updates; });
        run.Exp().GiveExp(c.Gain);
        EXPECT_NEAR(run.Count("exp"), c.Expected, 1e-6) << c.Held << " + " << c.Gain;
        EXPECT_EQ(run.Exp().WasExpCount(), static_cast<int>(c.Held));
        // One update is expected even where the amount stays the same, as with 0.5 and -1.
        EXPECT_EQ(updates, 1);
    }
}

} // namespace
