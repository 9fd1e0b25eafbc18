/*
 * Checks the delayed boss banner in a full battle scene. Level progress is moved so that the next
 * battle is or is not the boss one, the service is asked, and frames are counted around its two
 * second wait. The last test leaves the scene while that wait is still running.
 */
#include "Core/AutoBattles/UI/ShowBossFightLabelService.h"

#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/UI/AutoBattleLabels.h"
#include "Core/Levels/LevelService.h"
#include "Core/UI/CoreGame.h"
#include "UI/UIMainService.h"
#include "game/Core/AutoBattles/BattleSceneTesting.h"

#include "engine/animation/Animator.h"

#include <gtest/gtest.h>

namespace {

using Core::AutoBattles::UI::ShowBossFightLabelService;

struct ShowBossFightLabelServiceTest : battle_testing::BattleScene {
    // The battle the level hands out next: the first one, or its boss battle (the last).
    void NextBattle(bool boss) {
        const int count = Resolve<Core::Levels::LevelService>().GetLevelConfig().BattleCount();
        // With 5 battles, for example, 4 completed ones make the fifth and last come next.
        Resolve<Core::AutoBattles::AutoBattleProvider>().CompletedBattleCount = boss ? count - 1 : 0;
        // Guards the setup against a level whose first battle is a boss or whose last is not. A
        // failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(Resolve<Core::Levels::LevelService>().GetCurrentDefaultBattleData().BossWave, boss);
    }
    [[nodiscard]] engine::animation::Animator& BossAnimator() {
        auto& window = Resolve<UI::UIMainService>().Get<Core::UI::CoreGame>();
        auto* labels = window.GetAutoBattleLabels();
        // Index 1 is the boss banner; the fight banner comes first.
        return *labels->GetObject().GetComponentsInChildren<engine::animation::Animator>(true).at(1);
    }
    [[nodiscard]] bool BossShown() { return BossAnimator().IsInState(Core::AutoBattles::UI::UILabelBanner::ShownStateName); }
};

TEST_F(ShowBossFightLabelServiceTest, ABossBattleShowsItsBannerTwoSecondsLaterAndAnotherNone) {
    auto& service = Resolve<ShowBossFightLabelService>();
    NextBattle(false);
    service.TryShowBossFightLabel();
    EXPECT_FALSE(service.IsWaiting());

    NextBattle(true);
    service.TryShowBossFightLabel();
    EXPECT_TRUE(service.IsWaiting());
    // The 2 s must fall between 115 and 125 frames, which fits a frame of 1/60 s: about 1.92 s
    // here and 2.08 s after the next loop.
    for (int frame = 0; frame < 115; ++frame) Frame();
    EXPECT_FALSE(BossShown()) << "not before 2 s";
    for (int frame = 0; frame < 10; ++frame) Frame();
    EXPECT_TRUE(BossShown());
    EXPECT_FALSE(service.IsWaiting());
}

// The wait ends with the battle scene: leaving it within 2 s reaches nothing of it afterwards.
TEST_F(ShowBossFightLabelServiceTest, LeavingTheSceneBeforeTheBannerIsSafe) {
    NextBattle(true);
    Resolve<ShowBossFightLabelService>().TryShowBossFightLabel();
    for (int frame = 0; frame < 30; ++frame) Frame();
    app->Scenes().LoadScene(Scenes::LobbySceneName);
    // The fixture's pointer belongs to the battle scene just left, so it is cleared before more
    // frames run.
    scene = nullptr;
    // Together with the 30 frames before the change this makes 210, well past the moment the
    // banner was due.
    for (int frame = 0; frame < 180; ++frame) Frame();
    // Nothing is left to compare; a crash or an exception in the frames above is what would fail
    // this test.
    SUCCEED();
}

} // namespace
