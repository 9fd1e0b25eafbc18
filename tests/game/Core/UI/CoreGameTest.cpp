#include "Core/UI/CoreGame.h"

#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"
#include "Core/UI/UIBattleButtons.h"
#include "Core/UI/UICounters.h"
#include "game/Core/UI/RunHudTesting.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::CoreStateMachines;

// The run opens its window with every part in place, named as the scripts reach them.
TEST(CoreGame, OpensAtTheRunsStartWithItsParts) {
    testing_hud::RunHudScene run("window");
    run.Start();
    auto& hud = run.Hud();
    EXPECT_EQ(hud.GetObject().GetName(), "CoreGame");
    const auto nameOf = [](const engine::scene::Component* part) {
        return part != nullptr ? part->GetObject().GetName() : std::string("(none)");
    };
    EXPECT_EQ(nameOf(hud.GetStartBattleButton()), "StartBattleButton");
    EXPECT_EQ(nameOf(hud.GetEndBattleButton()), "EndBattleButton");
    EXPECT_EQ(nameOf(hud.GetEndQuadrelButton()), "EndQuadrelButton");
    EXPECT_EQ(nameOf(hud.GetBattleCounter()), "BattleCounter");
    EXPECT_EQ(nameOf(hud.GetHitCounter()), "HitCounter");
    EXPECT_EQ(nameOf(hud.GetOpenLevelPauseWindowButton()), "PauseButton");
    EXPECT_EQ(nameOf(hud.GetMoveFigureCounterCenterPoint()), "MoveFigureCounterCenterPoint");
    EXPECT_NE(hud.GetUIFlyView(), nullptr);
    EXPECT_NE(hud.GetInventoryCountersHud(), nullptr);
    EXPECT_NE(hud.GetPlaceFigureTutorial(), nullptr);
    for (Core::UI::UIBattleButton* button :
         std::initializer_list<Core::UI::UIBattleButton*>{hud.GetStartBattleButton(), hud.GetEndBattleButton(), hud.GetEndQuadrelButton()}) {
        ASSERT_NE(button->TutorialView(), nullptr);
        EXPECT_EQ(button->TutorialView()->GetName(), "TutorialHand");
    }
}

// The battle panel fades out when the board begins and back in with the next run-in.
TEST(CoreGame, TheBoardPhasesFadeTheBattlePanelOutAndBackIn) {
    testing_hud::RunHudScene run("panel-fade");
    run.Start();
    auto* panel = run.Resolve<Core::AutoBattles::UI::AutoBattleInfoPanelService>().GetAutoBattleInfoPanel();
    ASSERT_NE(panel, nullptr);
    const auto& group = *panel->GetObject().GetComponent<engine::ui::CanvasGroup>();
    run.ToBoard();
    EXPECT_GT(group.Alpha, 0.9F);
    run.Step(40);
    EXPECT_FLOAT_EQ(group.Alpha, 0);
    run.Move<QuadrelState, QuadrelRewardsState>();
    run.Step(20);
    EXPECT_FLOAT_EQ(group.Alpha, 0);
    // With no level-up to hand out the board's end moves the run on by itself.
    run.Step(70);
    EXPECT_EQ(run.Phase(), "CharacterRunState");
    EXPECT_FLOAT_EQ(group.Alpha, 1);
}

} // namespace
