/*
 * Builds the battle info panel in a test scene and checks its wiring and its fades. HidePanel
 * starts a fade without touching the CanvasGroup's alpha, which then moves as the scene steps, at
 * the pace of scaled game time.
 */
#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"

#include "Common/Ecs/Shared/SceneData.h"
#include "Core/UI/UICounters.h"
#include "Core/UI/UIPlayerLevelBar.h"
#include "game/UI/UITestScene.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace {

using Core::AutoBattles::UI::AutoBattleInfoPanel;

struct InfoPanelTest : testing::Test {
    testing_ui::UITestScene ui;
    AutoBattleInfoPanel* panel = nullptr;
    engine::ui::CanvasGroup* group = nullptr;

    void SetUp() override {
        panel = &Core::AutoBattles::UI::BuildAutoBattleInfoPanel(ui.uiMain->GetObject(), *ui.sceneData);
        group = panel->GetObject().GetComponent<engine::ui::CanvasGroup>();
        // A fatal failure in SetUp keeps the test body from running, so the tests use group
        // without a null check.
        ASSERT_NE(group, nullptr);
    }
};

TEST_F(InfoPanelTest, IsHandedToTheSceneDataWithItsStatsAndLevelBar) {
    EXPECT_EQ(ui.sceneData->AutoBattleInfoPanel(), panel);
    EXPECT_NE(panel->GetCharacterStats(), nullptr);
    EXPECT_NE(panel->GetPlayerLevelBar(), nullptr);
    EXPECT_FLOAT_EQ(group->Alpha, 1);
}

TEST_F(InfoPanelTest, FadesOutAndInOverItsTimesOfGameTime) {
    panel->HidePanel();
    EXPECT_FLOAT_EQ(group->Alpha, 1);
    ui.Steps(2);
    EXPECT_NEAR(group->Alpha, 0.6F, 1e-4F);
    // A paused game holds the fade.
    engine::core::Time::SetTimeScale(0);
    ui.Steps(5);
    EXPECT_NEAR(group->Alpha, 0.6F, 1e-4F);
    engine::core::Time::SetTimeScale(1);
    // Two steps took 0.4, so the remaining 0.6 needs three; the fourth shows that alpha stops at
    // 0.
    ui.Steps(4);
    EXPECT_FLOAT_EQ(group->Alpha, 0);
    // A show replaces a running hide and starts from nothing.
    panel->HidePanel();
    ui.Step();
    panel->ShowPanel();
    EXPECT_FLOAT_EQ(group->Alpha, 0);
    ui.Steps(6);
    EXPECT_FLOAT_EQ(group->Alpha, 1);
}

} // namespace
