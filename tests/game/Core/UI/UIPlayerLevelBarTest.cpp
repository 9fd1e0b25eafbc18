/*
 * Tests the player level bar view by itself: the value set at once, the level-up label and the
 * animated fill. The coroutines run on the test scene's routines and advance with ui.Step() and
 * ui.Steps(), so their timing is judged by the number of steps taken.
 */
#include "Core/UI/UIPlayerLevelBar.h"

#include "game/UI/UITestScene.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using Core::UI::UIPlayerLevelBar;

struct PlayerLevelBarTest : testing::Test {
    testing_ui::UITestScene ui;
    engine::ui::Image* fill = nullptr;
    engine::ui::Text* text = nullptr;
    engine::scene::SceneObject* levelUp = nullptr;
    UIPlayerLevelBar* bar = nullptr;

    void SetUp() override {
        auto& object = ui.scene.CreateObject("PlayerLevelBar");
        fill = &object.CreateChild("Fill").AddComponent<engine::ui::Image>();
        text = &object.AddComponent<engine::ui::Text>();
        levelUp = &object.CreateChild("LevelUpText");
        bar = &object.AddComponent<UIPlayerLevelBar>();
        bar->Setup(fill, text);
        bar->SetLevelUpTextGO(levelUp);
    }
};

TEST_F(PlayerLevelBarTest, FillsWithTheShareOfTheRequirementAndKeepsTheShareUnclamped) {
    struct Case {
        float Exp;
        float Required;
        float Fill;
        float Percent;
    };
    // 150 of 120 fills the image to 1, while the percent keeps the surplus as 1.25. A requirement
    // of zero or less gives 0 for both.
    for (const Case& c : {Case{30, 120, 0.25F, 0.25F}, Case{150, 120, 1, 1.25F}, Case{4, 8, 0.5F, 0.5F}, Case{5, 0, 0, 0},
                          Case{5, -1, 0, 0}}) {
        bar->SetValue(c.Exp, c.Required);
        EXPECT_FLOAT_EQ(fill->FillAmount, c.Fill) << c.Exp << " of " << c.Required;
        EXPECT_FLOAT_EQ(bar->ValuePercent(), c.Percent) << c.Exp << " of " << c.Required;
    }
    bar->SetLevelText(2);
    EXPECT_EQ(text->GetText(), "lvl.2");
}

TEST_F(PlayerLevelBarTest, TheLabelStartsHiddenAndShowsForItsTimeOnALevelUp) {
    ui.Step();
    EXPECT_FALSE(levelUp->IsActiveSelf());
    ui.routines.Start(bar->LevelUpCoroutine());
    // No step lies in between, so Start itself must run the coroutine as far as showing the label.
    EXPECT_TRUE(levelUp->IsActiveSelf());
    ui.Steps(4);
    EXPECT_TRUE(levelUp->IsActiveSelf());
    // This makes six steps since the start: the label still stood after four and must be gone now.
    ui.Steps(2);
    EXPECT_FALSE(levelUp->IsActiveSelf());
}

TEST_F(PlayerLevelBarTest, AnimatedFillShowsItsStartAtOnceAndReachesItsEndAfterItsTime) {
    ui.routines.Start(bar->UpdateProgressBarCoroutine(0.2F, 1, 1, 0.5F));
    EXPECT_FLOAT_EQ(fill->FillAmount, 0.2F);
    ui.Steps(2);
    EXPECT_GT(fill->FillAmount, 0.2F);
    EXPECT_LT(fill->FillAmount, 1);
    // Eight steps in all are enough to finish, and the last write must land on the end value
    // exactly.
    ui.Steps(6);
    EXPECT_FLOAT_EQ(fill->FillAmount, 1);
    EXPECT_FLOAT_EQ(bar->ValuePercent(), 1);
    // Game time: a paused game holds the fill.
    bar->SetValue(0, 1);
    engine::core::Time::SetTimeScale(0);
    ui.Step();
    ui.routines.Start(bar->UpdateProgressBarCoroutine(0, 1, 1, 0.5F));
    // Ten steps are more than the eight that completed the first animation, so a fill still at 0
    // shows that it waits for game time and does not count steps.
    ui.Steps(10);
    EXPECT_FLOAT_EQ(fill->FillAmount, 0);
}

} // namespace
