/*
 * Drives the introduction window through its service: a delay before it opens, its place beside
 * the character, the typing of its text and the close button that asks for the next run state. The
 * window is a small prefab built by hand, and each step of the run scene ticks the service. A step
 * is 0.125 s of game time, and the step counts in the tests are worked out from that.
 */
#include "Core/Tutorials/AutoBattleIntroductionWindowService.h"

#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/Tutorials/AutoBattleIntroductionWindow.h"
#include "game/Core/UI/RunUITestScene.h"

#include "UI/WindowParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <string>

namespace {

using Core::Tutorials::AutoBattleIntroductionWindow;
using Core::Tutorials::AutoBattleIntroductionWindowService;
using testing_run_ui::RunUIScene;

// Forty characters.
constexpr const char* ShortText = "Battles and boards take turns: go on!!!!";

struct AutoBattleIntroductionWindowServiceTest : testing::Test {
    RunUIScene run;
    AutoBattleIntroductionWindowService* service = nullptr;

    void SetUp() override {
        // The typing test counts on this length: 40 characters in 2 s are 20 a second.
        static_assert(std::char_traits<char>::length(ShortText) == 40);
        // The child names matter, since the helpers below look the parts up by paths such as
        // "Panel/Text". The close button hangs on the root and not on the panel, so it does not
        // move with the panel.
        run.uiMain->AddPrefab<AutoBattleIntroductionWindow>("AutoBattleIntroductionWindow", [](engine::scene::SceneObject& root) {
            root.AddComponent<engine::ui::RectTransform>().Stretch();
            auto& panel = root.CreateChild("Panel");
            ::UI::WindowParts::Rect(panel, {400, 200});
            auto& text = ::UI::WindowParts::Label(panel, "Text", {380, 150}, {0, 0}, 30, ShortText);
            auto& exitView = panel.CreateChild("ExitView");
            auto& close = ::UI::WindowParts::PictureButton(root, "CloseButton", "button_ok", {300, 90}, {0, -400}, "Go");
            root.AddComponent<AutoBattleIntroductionWindow>().Setup(&text, &close, &panel.GetTransform(), &exitView);
        });
        run.container.Bind<Core::CoreStateMachines::CoreStateMachineService>();
        run.container.BindInterfacesAndSelf<AutoBattleIntroductionWindowService>();
        service = &run.container.Resolve<AutoBattleIntroductionWindowService>();
        run.Ticks = [this] { service->Tick(); };
    }
    // Gives null while no such window is open, so it serves both as a check and as access.
    AutoBattleIntroductionWindow* Open() {
        AutoBattleIntroductionWindow* window = nullptr;
        return run.Service().TryGetOpen(window) ? window : nullptr;
    }
    // Counts the waiting requests to go from the introduction to the character's run; each is an
    // entity of its own in the world.
    [[nodiscard]] int CloseRequests() const {
        using namespace Core::CoreStateMachines;
        return run.world->Filter<ChangeState<ShowIntroductionState, CharacterRunState>>().End().GetEntitiesCount();
    }
    static std::string TextOf(const AutoBattleIntroductionWindow& window) {
        return window.GetTransform().Find("Panel/Text")->GetObject().GetComponent<engine::ui::Text>()->GetText();
    }
    static bool ExitShown(const AutoBattleIntroductionWindow& window) {
        return window.GetTransform().Find("Panel/ExitView")->GetObject().IsActiveInHierarchy();
    }
};

// Twenty steps at time scale 0 add nothing to the delay. After that three steps make 0.375 s,
// still short of 0.5, and the fourth reaches it exactly.
TEST_F(AutoBattleIntroductionWindowServiceTest, TheDelayRunsOnGameTimeAndStandsStillInAPause) {
    service->ShowWindow(0.5F);
    engine::core::Time::SetTimeScale(0);
    for (int i = 0; i < 20; ++i) run.Step();
    EXPECT_EQ(Open(), nullptr);
    engine::core::Time::SetTimeScale(1);
    for (int i = 0; i < 3; ++i) run.Step();
    EXPECT_EQ(Open(), nullptr) << "0.375 s of 0.5";
    run.Step();
    ASSERT_NE(Open(), nullptr);
    // Beside the character, and it follows the view.
    const auto at = [this] { return Open()->GetTransform().Find("Panel")->GetObject().GetComponent<engine::ui::RectTransform>()->GetPosition(); };
    EXPECT_LT(glm::length(at() - run.ScreenOf(RunUIScene::CharacterPoint)), 0.5F);
    // Moving the camera changes where the same world point falls on the screen, so the panel has
    // to be placed anew and not just once at opening.
    run.camera->GetTransform().SetPosition({2, 1, -10});
    run.Step();
    EXPECT_LT(glm::length(at() - run.ScreenOf(RunUIScene::CharacterPoint)), 0.5F);
    service->ShowWindow(0);
    run.Step();
    EXPECT_EQ(run.Service().GetAllOpen<AutoBattleIntroductionWindow>().size(), 1U) << "an open window is not made again";
}

TEST_F(AutoBattleIntroductionWindowServiceTest, FortyCharactersTypeInTwoSecondsAndTheExitViewShowsAfter) {
    service->ShowWindow(0);
    run.Step();
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->FullText(), ShortText);
    EXPECT_FALSE(ExitShown(*window));
    // The typing started in the frame that opened the window.
    for (int i = 0; i < 14; ++i) run.Step();
    // With the opening frame, fifteen frames have passed: 15 x 0.125 = 1.875 s, about 37 of the 40
    // characters.
    EXPECT_LT(TextOf(*window).size(), 40U) << "1.875 s";
    EXPECT_GT(TextOf(*window).size(), 30U);
    EXPECT_FALSE(ExitShown(*window));
    // The sixteenth frame completes the 2 s, and the exit view appears in the same frame as the
    // last character.
    run.Step();
    EXPECT_EQ(TextOf(*window), ShortText);
    EXPECT_TRUE(ExitShown(*window));
}

TEST_F(AutoBattleIntroductionWindowServiceTest, TheCloseButtonWorksAtOnceAndLetsTheRunBegin) {
    service->ShowWindow(0);
    run.Step();
    auto* window = Open();
    ASSERT_NE(window, nullptr);
    auto* close = window->GetTransform().Find("CloseButton")->GetObject().GetComponent<engine::ui::Button>();
    // Pressed one step after the request, long before the text is typed out. The window is gone as
    // soon as the click returns, without another step.
    ASSERT_TRUE(close->Click());
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(CloseRequests(), 1);
    // Further ticks after the closing must not ask for the state change again.
    for (int i = 0; i < 4; ++i) run.Step();
    EXPECT_EQ(CloseRequests(), 1);
}

} // namespace
