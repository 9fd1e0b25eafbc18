/*
 * Runs the full run scene to check that the level bar in the auto battle panel mirrors the "exp"
 * item: the fill is the held amount over the next level's requirement, and a single step after the
 * inventory changes brings it up to date.
 */
#include "Core/UI/Services/UIPlayerLevelBarService.h"

#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"
#include "Core/UI/UIPlayerLevelBar.h"
#include "Inventories/InventoryService.h"
#include "game/Core/UI/RunHudTesting.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

// The battle panel's bar follows the held experience against the next level's requirement at once.
TEST(UIPlayerLevelBarService, TheBattlePanelsBarFollowsTheHeldExperience) {
    testing_hud::RunHudScene run("level-bar");
    run.Start();
    auto* panel = run.Resolve<Core::AutoBattles::UI::AutoBattleInfoPanelService>().GetAutoBattleInfoPanel();
    ASSERT_NE(panel, nullptr);
    auto& bar = *panel->GetPlayerLevelBar();
    ASSERT_NE(bar.FillImage.Get(), nullptr);
    // The level text is looked up by path, so the bar needs a child named "Text".
    const auto& text = *bar.GetObject().GetTransform().Find("Text")->GetObject().GetComponent<engine::ui::Text>();
    EXPECT_TRUE(bar.GetObject().IsActiveSelf());
    EXPECT_EQ(bar.FillImage->FillAmount, 0);
    EXPECT_EQ(text.GetText(), "lvl.1");
    // The first level of the shipped table asks for 8.
    run.Resolve<Inventories::InventoryService>().AddToItem("exp", 4);
    run.Step();
    // 4 held of 8 required gives 0.5; the level stays 1 because the requirement is not yet met.
    EXPECT_FLOAT_EQ(bar.FillImage->FillAmount, 0.5F);
    EXPECT_FLOAT_EQ(bar.ValuePercent(), 0.5F);
    EXPECT_EQ(text.GetText(), "lvl.1");
}

} // namespace
