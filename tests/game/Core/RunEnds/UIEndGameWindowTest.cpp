/*
 * Opens the lose window with a chapter, two day counts and one coin reward, then steps the test
 * scene to see when the parts appear. The window's reward logic runs its delay as a routine
 * through the runner defined here, which hands it to the scene's own routine runner. That lets the
 * tests both time the appearance and count the routines still alive after the window is destroyed.
 */
#include "Core/RunEnds/UIEndGameWindow.h"

#include "Core/RunEnds/RunEndWindows.h"
#include "Common/Utils/Helper.h"
#include "Infrastructure/ICoroutineRunner.h"
#include "Rewards/RewardShowLogics.h"
#include "Rewards/RewardTemplates.h"
#include "Rewards/UIRewardsPanel.h"
#include "game/UI/UITestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::RunEnds;

// The project's runner over the test scene's routines.
class Runner final : public Infrastructure::ICoroutineRunner {
public:
    // Only a reference is kept, so the scene's routine runner has to outlive this adapter.
    explicit Runner(engine::core::RoutineRunner& routines) : _routines(routines) {}
    engine::core::RoutineHandle StartCoroutine(engine::core::Routine routine) override {
        return _routines.Start(std::move(routine));
    }
    void StopCoroutine(engine::core::RoutineHandle handle) override { _routines.Stop(handle); }

private:
    engine::core::RoutineRunner& _routines;
};

// The order of the members matters: the runner is built from the scene's routines, so the scene
// must be declared before it.
struct UIEndGameWindowTest : testing::Test {
    testing_ui::UITestScene ui;
    Runner runner{ui.routines};
    int leaves = 0;

    void SetUp() override {
        ui.container.BindInstanceInterfaces<Infrastructure::ICoroutineRunner>(runner);
        Rewards::RegisterRunRewardWindows(*ui.uiMain);
        RegisterRunEndWindows(*ui.uiMain);
    }
    // The scene goes before the project's runner, as in the game.
    void TearDown() override { ui.scenes.UnloadAllScenes(); }

    // Callbacks and reward logic go in first, then the content, then the window is shown. The
    // numbers 1, 3 and 5 come out as "Chapter 1", "3 days" and "Longest Journey: 5d", and the
    // callback counts the presses of the leave button.
    UILoseGame& Open() {
        auto& window = ui.Service().Get<UILoseGame>();
        window.Init([this] { ++leaves; }, nullptr,
                    Rewards::InstantRewardShowLogicData().CreateLogic(*window.RewardsPanel(), runner), nullptr, nullptr);
        Rewards::RewardViewData coins;
        coins.Text = "12";
        coins.Sprite = "coin";
        window.SetContent(1, 3, 5, {coins});
        window.Show();
        return window;
    }

    // Searches the whole tree below the window, so a nested part is found by its name alone.
    static engine::scene::SceneObject& Child(::UI::UIComponent& window, const char* name) {
        auto* found = Common::Utils::Helper::FindRecursive(window.Transform(), name);
        EXPECT_NE(found, nullptr) << name;
        return found->GetObject();
    }
};

TEST_F(UIEndGameWindowTest, TheRewardsAppearAfterTheDelayAndTheButtonsAfterThem) {
    auto& window = Open();
    EXPECT_EQ(Child(window, "ChapterNumberText").GetComponent<engine::ui::Text>()->GetText(), "Chapter 1");
    EXPECT_EQ(Child(window, "CompletedBattlesText").GetComponent<engine::ui::Text>()->GetText(), "3 days");
    EXPECT_EQ(Child(window, "MaxCompletedBattlesText").GetComponent<engine::ui::Text>()->GetText(),
              "Longest Journey: 5d");
    auto& cells = Child(window, "Cells");
    auto& leave = Child(window, "LeaveLevelButton");
    // The show animation, then most of the delay: nothing yet.
    ui.Steps(20);
    EXPECT_TRUE(cells.GetChildren().empty());
    EXPECT_FALSE(leave.IsActiveSelf());
    // Step 30 has brought the one reward cell, and two steps later the leave button is active as
    // well.
    ui.Steps(10);
    EXPECT_EQ(cells.GetChildren().size(), 1u);
    ui.Steps(2);
    EXPECT_TRUE(leave.IsActiveSelf());
    leave.GetComponent<engine::ui::Button>()->OnClick.Emit();
    EXPECT_EQ(leaves, 1);
}

// A window gone before its rewards appear (the scene was left) leaves no routine behind.
TEST_F(UIEndGameWindowTest, TheAppearanceEndsWithItsWindow) {
    auto& window = Open();
    ui.Steps(8);
    // Eight steps in, the reward routine is still waiting: the test above finds no cell even after
    // twenty.
    EXPECT_EQ(ui.routines.Count(), 1);
    window.GameObject().Destroy();
    ui.Step();
    EXPECT_EQ(ui.routines.Count(), 0);
    // Goes on past the step at which the cells would have come, so a routine that still reached
    // for the destroyed window would show itself here.
    ui.Steps(30);
}

} // namespace
