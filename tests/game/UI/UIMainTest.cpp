/*
 * Follows windows through show and hide on the host, checking hook calls, change signals, alpha
 * and scale, and when the object is destroyed. Pop-ups animate over several frames, while other
 * windows finish within the call. Tests step the scene by 0.1 s of real time and measure durations
 * as step counts, accepted within a range because the last partial frame may fall either way.
 */
#include "UI/UIMain.h"

#include "UITestScene.h"

#include "engine/core/Time.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

namespace {

using testing_ui::MainWindow;
using testing_ui::PopupWindow;
using testing_ui::UITestScene;
using testing_ui::WindowLog;

struct UIMainTest : testing::Test {
    UITestScene ui;
    WindowLog mainLog;
    WindowLog popupLog;
    int changes = 0;

    void SetUp() override {
        ui.AddWindow<MainWindow>("CoreGame", &mainLog);
        ui.AddWindow<PopupWindow>("LevelPauseWindow", &popupLog);
        static_cast<void>(ui.uiMain->OnUIChange().Connect([this] { ++changes; }));
    }

    // Frames until the condition holds, at most limit.
    template <class F>
    int StepsUntil(F&& done, int limit = 50) {
        // The condition is tested before the first step, so one that already holds gives 0. One
        // that never holds gives limit, which ends the loop and lands outside the expected ranges.
        int steps = 0;
        while (!done() && steps < limit) {
            ui.Step();
            ++steps;
        }
        return steps;
    }
};

TEST_F(UIMainTest, WindowThatIsNoPopupShowsAndHidesWithinTheCall) {
    auto& main = ui.Service().Get<MainWindow>();
    main.Show();
    EXPECT_EQ(mainLog.ShowStarted, 1);
    EXPECT_EQ(mainLog.ShowEnded, 1);
    // A completed show signals two changes and a hide one more. Get signals none: in the
    // second-hide test Get and Hide together give 1.
    EXPECT_EQ(changes, 2);
    const engine::scene::Handle<MainWindow> handle(main);
    main.Hide();
    EXPECT_EQ(mainLog.Hidden, 1);
    EXPECT_EQ(changes, 3);
    EXPECT_TRUE(handle->GetObject().IsPendingDestroy());
    ui.Step();
    EXPECT_FALSE(handle);
}

TEST_F(UIMainTest, PopupOpensAndClosesInItsTimesWhileTheGameIsPaused) {
    // Game time stands still at scale 0, so the animation can only finish if it runs on real time.
    engine::core::Time::SetTimeScale(0);
    auto& popup = ui.Service().Get<PopupWindow>();
    popup.Show();
    EXPECT_EQ(popupLog.ShowStarted, 1);
    EXPECT_EQ(popupLog.ShowEnded, 0);
    EXPECT_FLOAT_EQ(popup.GetTransform().GetLocalScale().x, 0);
    ui.Steps(3);
    const float alpha = popup.GetObject().GetComponent<engine::ui::CanvasGroup>()->Alpha;
    EXPECT_GT(alpha, 0.0F);
    EXPECT_LT(alpha, 1.0F);
    // Scale and alpha move together, so partway through the show both hold the same value.
    EXPECT_FLOAT_EQ(popup.GetTransform().GetLocalScale().z, alpha);
    // The host's 0.5 s of real time, the last step and one more frame.
    const int showSteps = 3 + StepsUntil([&] { return popupLog.ShowEnded == 1; });
    // 0.5 s at 0.1 s a step takes at least five steps, the three above included.
    EXPECT_GE(showSteps, 5);
    EXPECT_LE(showSteps, 8);
    EXPECT_FLOAT_EQ(popup.GetTransform().GetLocalScale().y, 1);
    EXPECT_EQ(changes, 2);

    const engine::scene::Handle<PopupWindow> handle(popup);
    popup.Hide();
    // The host's hide time of 0.1 s.
    const int hideSteps = StepsUntil([&] { return !handle; });
    EXPECT_GE(hideSteps, 2);
    EXPECT_LE(hideSteps, 4);
    EXPECT_EQ(popupLog.Hidden, 1);
    EXPECT_EQ(changes, 3);
}

TEST_F(UIMainTest, PopupHiddenWhileShowingNeverEndsItsShowAndFadesFromWhereItWas) {
    auto& popup = ui.Service().Get<PopupWindow>();
    popup.HideAnimateTime = 0.4F;
    // The window's own time counts only with this flag set; without it the host's hide time would
    // apply.
    popup.OverrideHideAnimateTime = true;
    popup.Show();
    ui.Steps(2);
    const float reached = popup.GetObject().GetComponent<engine::ui::CanvasGroup>()->Alpha;
    ASSERT_GT(reached, 0.0F);
    ASSERT_LT(reached, 1.0F);
    popup.Hide();
    // No frame has run since Hide, so these values show that the fade starts from the point
    // reached and does not jump to full size first.
    EXPECT_FLOAT_EQ(popup.GetObject().GetComponent<engine::ui::CanvasGroup>()->Alpha, reached);
    EXPECT_FLOAT_EQ(popup.GetTransform().GetLocalScale().x, reached);
    const engine::scene::Handle<PopupWindow> handle(popup);
    ui.Steps(10);
    EXPECT_FALSE(handle);
    EXPECT_EQ(popupLog.ShowEnded, 0);
    EXPECT_EQ(popupLog.Hidden, 1);
}

TEST_F(UIMainTest, ShowTimesComeFromTheWindowOnlyWhenItOverridesThem) {
    struct Case {
        bool Override;
        float WindowTime;
        int MinSteps;
        int MaxSteps;
    };
    // Without the override the window's 0.2 s is ignored and the host's 0.5 s needs five steps or
    // more. With it, 0.2 s needs at least two. A time of zero still ends in the first step, not
    // within Show.
    for (const Case c : {Case{false, 0.2F, 5, 8}, Case{true, 0.2F, 2, 5}, Case{true, 0.0F, 1, 1}}) {
        WindowLog log;
        ui.AddWindow<PopupWindow>("Timed", &log);
        auto& popup = ui.Service().Get<PopupWindow>();
        // Two templates of this class are registered by now, so the log is set on the window
        // itself and the case does not depend on which one Get used.
        popup.Log = &log;
        popup.OverrideShowAnimateTime = c.Override;
        popup.ShowAnimateTime = c.WindowTime;
        popup.Show();
        const int steps = StepsUntil([&] { return log.ShowEnded == 1; });
        EXPECT_GE(steps, c.MinSteps) << c.Override << " " << c.WindowTime;
        EXPECT_LE(steps, c.MaxSteps) << c.Override << " " << c.WindowTime;
        // Hiding without animation keeps a fade from running into the next case. The flag must be
        // back on before that case shows its pop-up, or there would be no steps to count.
        ui.uiMain->AnimatePopup = false;
        popup.Hide();
        ui.uiMain->AnimatePopup = true;
        ui.Step();
    }
}

TEST_F(UIMainTest, TheAnimationTakesOffOnlyACanvasGroupItPutOn) {
    for (const bool ownGroup : {false, true}) {
        auto& popup = ui.Service().Get<PopupWindow>();
        // The group has to be there before Show for the animation to find it. Interactable set to
        // false marks it, so a replaced or reset group would be noticed.
        if (ownGroup) popup.GetObject().AddComponent<engine::ui::CanvasGroup>().Interactable = false;
        popup.Show();
        StepsUntil([&] { return !ui.uiMain->IsAnimating(popup); });
        const auto* group = popup.GetObject().GetComponent<engine::ui::CanvasGroup>();
        ui.Step();
        if (ownGroup) {
            ASSERT_NE(group, nullptr);
            EXPECT_FALSE(group->Interactable);
            EXPECT_FLOAT_EQ(group->Alpha, 1);
        } else {
            // The group is looked up again, since the one fetched before the step may be gone by
            // now.
            EXPECT_EQ(popup.GetObject().GetComponent<engine::ui::CanvasGroup>(), nullptr);
        }
        popup.Hide();
        ui.Steps(3);
    }
}

TEST_F(UIMainTest, ASecondHideOfAHidingWindowIsIgnored) {
    for (const bool animate : {true, false}) {
        WindowLog& log = popupLog;
        // The log is cleared in place because the template keeps the address of popupLog; windows
        // made in the second pass must still write to it.
        log = {};
        changes = 0;
        ui.uiMain->AnimatePopup = animate;
        auto& popup = ui.Service().Get<PopupWindow>();
        popup.Hide();
        popup.Hide();
        // A hidden window is not shown again either.
        popup.Show();
        ui.Steps(4);
        EXPECT_EQ(log.Hidden, 1) << animate;
        EXPECT_EQ(log.ShowStarted, 0) << animate;
        EXPECT_EQ(changes, 1) << animate;
        EXPECT_TRUE(ui.Service().OpenUI().empty());
    }
}

TEST_F(UIMainTest, ScrollViewIsHeldAtItsTopOnlyWhileTheShowRuns) {
    auto& popup = ui.Service().Get<PopupWindow>();
    auto& scroll = popup.GetObject().CreateChild("Scroll").AddComponent<engine::ui::ScrollRect>();
    popup.SetScrollRect(&scroll);
    popup.Show();
    // The position is moved after Show has begun, and the next step puts it back to 1, the top.
    // The same write after the show has ended stays at 0.2.
    scroll.SetVerticalNormalizedPosition(0.2F);
    ui.Step();
    EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 1);
    StepsUntil([&] { return popupLog.ShowEnded == 1; });
    scroll.SetVerticalNormalizedPosition(0.2F);
    ui.Step();
    EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), 0.2F);
}

TEST_F(UIMainTest, WindowDestroyedFromOutsideLeavesTheOpenList) {
    auto& popup = ui.Service().Get<PopupWindow>();
    popup.Show();
    // Destroying the object bypasses Hide. The 0.8 s stepped next exceeds the 0.5 s show time, so
    // a show still running would have ended and been logged.
    popup.GetObject().Destroy();
    ui.Steps(8);
    EXPECT_TRUE(ui.Service().OpenUI().empty());
    EXPECT_EQ(popupLog.ShowEnded, 0);
}

} // namespace
