/*
 * Checks the three ways a rewards window can reveal its cells and its exit: all at once, in timed
 * stages, or one cell after another. The staged logic advances only by the time passed to the
 * window's update, so those tests call it directly. The periodic logic runs as a routine on a
 * runner outside the scene and follows game time, so its tests step both through Frame. The last
 * tests refill, hide and destroy the window while such a routine is still under way.
 */
#include "Rewards/RewardShowLogics.h"

#include "Rewards/RewardTemplates.h"
#include "Rewards/RewardsWindow.h"
#include "Rewards/UIRewardsPanel.h"

#include "Common/Utils/Helper.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "game/UI/UITestScene.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Rewards;

// The project's routine runner: it lives on when the scene and its windows are gone.
class ProjectRunner final : public Infrastructure::ICoroutineRunner {
public:
    engine::core::RoutineRunner Routines;
    engine::core::RoutineHandle StartCoroutine(engine::core::Routine routine) override {
        return Routines.Start(std::move(routine));
    }
    void StopCoroutine(engine::core::RoutineHandle handle) override { Routines.Stop(handle); }
};

std::vector<RewardViewData> Views(int count) {
    std::vector<RewardViewData> views(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) views[static_cast<std::size_t>(i)].Text = std::to_string(i + 1);
    return views;
}

// Members are destroyed in reverse order, so the scene goes before the runner. The scene is held
// by pointer so that a test can drop it earlier.
struct RewardShowLogicsTest : testing::Test {
    ProjectRunner runner;
    std::unique_ptr<testing_ui::UITestScene> ui = std::make_unique<testing_ui::UITestScene>();
    RewardsWindow* window = nullptr;

    void SetUp() override { RegisterLobbyRewardWindows(*ui->uiMain); }

    UIRewardsPanel& Open(const RewardWindowShowLogicData& data, int cells) {
        // The order is fixed: the logic is made for the window's own panel and handed over by
        // Init, then the content is set, then the window is shown. The window pointer is kept for
        // tests that update or hide it later.
        window = &ui->Service().Get<RewardsWindow>();
        window->Init(data.CreateLogic(*window->RewardsPanel(), runner), nullptr, nullptr, {});
        window->SetContent(Views(cells));
        window->Show();
        return *window->RewardsPanel();
    }
    // One frame of the scene and of the project's runner.
    void Frame(float delta) {
        // The scene steps first and the routines tick after it, so a routine sees the frame's new
        // time.
        ui->Step(delta);
        runner.Routines.Tick();
    }
    static engine::scene::SceneObject& Exit(UIRewardsPanel& panel) {
        return Common::Utils::Helper::FindRecursive(panel.GetTransform(), "Exit")->GetObject();
    }
    static std::vector<bool> Shown(const UIRewardsPanel& panel) {
        std::vector<bool> shown;
        for (const auto& cell : panel.Cells()) shown.push_back(cell.Get()->GetObject().IsActiveSelf());
        return shown;
    }
    static std::vector<bool> InAppearance(const UIRewardsPanel& panel) {
        std::vector<bool> appearing;
        for (const auto& cell : panel.Cells()) appearing.push_back(cell.Get()->AppearanceViewIsActive());
        return appearing;
    }
};

TEST_F(RewardShowLogicsTest, InstantShowsEveryCellAndTheExitAtOnce) {
    auto& panel = Open(InstantRewardShowLogicData(), 3);
    EXPECT_EQ(InAppearance(panel), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Exit(panel).IsActiveSelf());
    EXPECT_EQ(panel.ExitButtonCanvasGroup()->Alpha, 1);
    // Without a reveal there is nothing to wait for, so the reported duration is zero.
    EXPECT_EQ(panel.ShowAppearanceAnimationDuration(), 0);
}

TEST_F(RewardShowLogicsTest, MultipleGoesThroughItsStagesOnTheForwardedFrameTime) {
    const MultipleRewardShowLogicData data;
    auto& panel = Open(data, 2);
    auto& logic = static_cast<MultipleRewardShowLogic&>(*panel.ShowLogic());
    EXPECT_EQ(InAppearance(panel), (std::vector<bool>{true, true}));
    EXPECT_FALSE(Exit(panel).IsActiveSelf());
    EXPECT_EQ(panel.ShowAppearanceAnimationDuration(), 0);

    // 1.4 s of appearance: nothing moves yet.
    for (int i = 0; i < 14; ++i) window->DoUpdate(0.1F);
    EXPECT_EQ(logic.Stage(), ShowStageType::Appearance);
    EXPECT_EQ(InAppearance(panel), (std::vector<bool>{true, true}));

    // The fifteenth step brings the total to 1.5 s, where the appearance stage ends.
    window->DoUpdate(0.1F);
    EXPECT_EQ(logic.Stage(), ShowStageType::WaitCanExit);
    EXPECT_EQ(InAppearance(panel), (std::vector<bool>{false, false}));
    const auto scale = [&panel] { return panel.Cells()[0].Get()->GetTransform().GetLocalScale().x; };
    EXPECT_FLOAT_EQ(scale(), 0) << "the cells grow from nothing";
    // The scale-up takes 0.3 s of the one-second wait, so the cells are at full size well before
    // the exit may appear.
    window->DoUpdate(0.3F);
    EXPECT_FLOAT_EQ(scale(), 1) << "and reach their size after the scale-up time";
    EXPECT_FALSE(Exit(panel).IsActiveSelf());

    // 0.3 + 0.7 makes up the full second of waiting. The exit becomes active in this update but is
    // still fully transparent.
    window->DoUpdate(0.7F);
    EXPECT_EQ(logic.Stage(), ShowStageType::CanExit);
    EXPECT_TRUE(Exit(panel).IsActiveSelf());
    EXPECT_FLOAT_EQ(panel.ExitButtonCanvasGroup()->Alpha, 0) << "the exit fades in";
    // Half of the 0.5 s fade gives an alpha of 0.5. The next step overshoots the end by 0.25 s,
    // and the alpha must stop at 1.
    window->DoUpdate(0.25F);
    EXPECT_FLOAT_EQ(panel.ExitButtonCanvasGroup()->Alpha, 0.5F);
    window->DoUpdate(0.5F);
    EXPECT_FLOAT_EQ(panel.ExitButtonCanvasGroup()->Alpha, 1);
    window->DoUpdate(10);
    EXPECT_EQ(logic.Stage(), ShowStageType::CanExit) << "never back";
}

TEST_F(RewardShowLogicsTest, MultipleWithoutAWaitShowsTheExitInTheUpdateOfTheSwitch) {
    MultipleRewardShowLogicData data;
    data.WaitCanExitStageTime = 0;
    auto& panel = Open(data, 1);
    // A single step of 1.5 s ends the appearance stage, and the zero wait must be passed in the
    // same update, not one update later.
    window->DoUpdate(1.5F);
    EXPECT_EQ(static_cast<MultipleRewardShowLogic&>(*panel.ShowLogic()).Stage(), ShowStageType::CanExit);
    EXPECT_TRUE(Exit(panel).IsActiveSelf());
}

TEST_F(RewardShowLogicsTest, PeriodicShowsOneCellPerDelayOfGameTimeThenTheExit) {
    auto& panel = Open(PeriodicallyRewardShowLogicData(), 4);
    // Four cells at 0.5 s each make 2 s, so the last cell also has a delay after it before the
    // exit.
    EXPECT_FLOAT_EQ(panel.ShowAppearanceAnimationDuration(), 2);
    // The first cell needs no delay: one tick without any scene time is enough.
    runner.Routines.Tick();
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(InAppearance(panel), (std::vector<bool>{false, false, false, false}));
    // Paused game time holds the cells back.
    engine::core::Time::SetTimeScale(0);
    for (int i = 0; i < 10; ++i) Frame(0.1F);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, false, false, false}));
    // The time scale is global, so it has to return to 1 for the rest of this test and for later
    // ones. The second that passed while paused must not be made up.
    engine::core::Time::SetTimeScale(1);
    for (int i = 0; i < 5; ++i) Frame(0.1F);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, true, false, false}));
    // Ten frames cover two delays, which brings in the third and fourth cells.
    for (int i = 0; i < 10; ++i) Frame(0.1F);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, true, true, true}));
    EXPECT_FALSE(Exit(panel).IsActiveSelf()) << "the exit waits for the last delay";
    for (int i = 0; i < 5; ++i) Frame(0.1F);
    EXPECT_TRUE(Exit(panel).IsActiveSelf());
}

TEST_F(RewardShowLogicsTest, PeriodicRefilledCountsOnlyTheNewCells) {
    auto& panel = Open(PeriodicallyRewardShowLogicData(), 4);
    Frame(0.1F);
    // The refill arrives while the routine for four cells is running. The new content must start
    // its own count instead of continuing the old one.
    window->SetContent(Views(2));
    Frame(0.1F);
    EXPECT_EQ(panel.Cells().size(), 2U);
    EXPECT_FLOAT_EQ(panel.ShowAppearanceAnimationDuration(), 1);
    // 1.2 s is enough for two cells at 0.5 s each but not for the 2 s of the first content, so an
    // exit still tied to the old cells would be missing here.
    for (int i = 0; i < 12; ++i) Frame(0.1F);
    EXPECT_EQ(Shown(panel), (std::vector<bool>{true, true}));
    EXPECT_TRUE(Exit(panel).IsActiveSelf());
}

TEST_F(RewardShowLogicsTest, PeriodicRoutineOutlivesItsWindowAndTheScene) {
    Open(PeriodicallyRewardShowLogicData(), 4);
    Frame(0.1F);
    // Hidden after 0.1 s, with three of the four cells still to come.
    window->Hide();
    for (int i = 0; i < 10; ++i) Frame(0.1F);
    Open(PeriodicallyRewardShowLogicData(), 3);
    Frame(0.1F);
    // From here the window pointer is dangling and Frame cannot be used, since it steps the scene.
    // The loop below advances the time itself.
    ui.reset();
    // The routines go on with nothing left to show.
    for (int i = 0; i < 30; ++i) {
        engine::core::Time::BeginFrame(0.1F);
        runner.Routines.Tick();
    }
    // 3 s is longer than the 1.5 s that three cells take. The routines must have ended by
    // themselves, as the test stops none of them.
    EXPECT_EQ(runner.Routines.Count(), 0);
}

} // namespace
