/*
 * Drives the run from the board into its rewards phase and checks what the player gets there: a
 * plain fade of the chest when no level was gained, or one level-up window after another when some
 * were. The last test calls CollectBonus directly and follows a bonus into the inventory, the
 * experience and the flight animations. Time moves only through Step, so whatever needs frames to
 * finish has to be stepped before it is checked.
 */
#include "Core/Quadrels/QuadrelRewards/QuadrelRewardsService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/FlightItems/FlightItemsService.h"
#include "Common/InventoryCounters/RewardAnimationRequests.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/PlayerLevelUpService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/PlayerLevels/UILevelUp.h"
#include "Core/Quadrels/Bonuses/BonusComponents.h"
#include "Core/UI/UIPlayerLevelBar.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanel.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanelService.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Rewards/RewardKinds.h"
#include "game/Core/UI/RunHudTesting.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Core::CoreStateMachines;
using Common::Ecs::EcsFactory;
using Core::Quadrels::QuadrelRewards::QuadrelInfoPanelService;
using Core::Quadrels::QuadrelRewards::QuadrelRewardsService;

// With no level-up earned the chest only fades, no window opens and the run goes on after 0.5 s,
// the bar and the chest put away.
TEST(QuadrelRewardsService, WithoutLevelUpsTheBoardEndsAfterTheChestFades) {
    testing_hud::RunHudScene run("rewards-none");
    run.Start();
    run.ToBoard();
    // Lets the bar and the chest finish fading in, so that a chest alpha below 1 later on can only
    // come from the fade out.
    run.Step(40);
    auto& panels = run.Resolve<QuadrelInfoPanelService>();
    auto* panel = panels.Panel();
    run.Move<QuadrelState, QuadrelRewardsState>();
    // The 0.5 s wait ends between step 20 and step 35: the first check catches the fade under way,
    // the second finds the run moved on.
    run.Step(20);
    EXPECT_EQ(run.Phase(), "QuadrelRewardsState");
    EXPECT_LT(panel->ChestCanvasGroup()->Alpha, 1.0F);
    run.Step(15);
    EXPECT_EQ(run.Phase(), "CharacterRunState");
    EXPECT_FALSE(run.Resolve<::UI::UIMainService>().IsAnyPopups());
    EXPECT_FALSE(panels.IsPlayerLevelBarShown());
    EXPECT_FALSE(panel->PlayerLevelBar()->GetObject().IsActiveSelf());
    EXPECT_FALSE(panel->ChestGO()->IsActiveSelf());
}

// Three level-ups earned on the board: the chest drops, then each window opens after the chest's
// open trigger and its delay, once the one before has closed, the count refreshed before each.
TEST(QuadrelRewardsService, ThreeLevelUpsOpenThreeWindowsInTurnThenTheRunGoesOn) {
    testing_hud::RunHudScene run("rewards-three");
    run.Start();
    run.ToBoard();
    run.Step(40);
    // Levels 1, 2 and 3 take 8, 12 and 16 experience, so 36 reaches level 4 exactly with nothing
    // left over.
    run.Resolve<Core::PlayerLevels::ExpService>().GiveExp(36);
    // Gives the bar time to fill three times and the chest's counter to reach 3 before the board
    // is left.
    run.Step(200);
    auto& levels = run.Resolve<Core::PlayerLevels::PlayerLevelUpService>();
    ASSERT_EQ(levels.GetLevel(), 4);
    auto* panel = run.Resolve<QuadrelInfoPanelService>().Panel();
    auto& ui = run.Resolve<::UI::UIMainService>();
    run.Move<QuadrelState, QuadrelRewardsState>();
    // The counter still includes the level-up whose window is open, so it reads 3 at the first
    // window and 1 at the last.
    for (const char* count : {"3", "2", "1"}) {
        Core::PlayerLevels::UILevelUp* window = nullptr;
        // The limit on frames turns a window that never opens into a failure at the assert below
        // instead of an endless loop.
        for (int frame = 0; frame < 200 && !ui.TryGetOpen(window); ++frame) run.Step();
        ASSERT_NE(window, nullptr) << count;
        EXPECT_EQ(panel->ChestCounterText()->GetText(), count);
        EXPECT_EQ(panel->ChestAnimator()->GetCurrentStateName(), "Open");
        EXPECT_EQ(ui.GetAllOpen<Core::PlayerLevels::UILevelUp>().size(), 1U) << count;
        // Looks inside the window of this pass; the pointer must not be used once that window has
        // closed.
        const auto find = [window](const char* name) {
            return Common::Utils::Helper::FindRecursive(window->GetTransform(), name);
        };
        // The clicks are emitted straight on the buttons, with no touch or raycast involved. A
        // reward cell is pressed first, then the button that ends the window.
        find("Cell0")->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
        find("OkButton")->GetObject().GetComponent<engine::ui::Button>()->OnClick.Emit();
        // Waits until the window is gone, or the next pass could find this same one and take it
        // for its successor.
        for (int frame = 0; frame < 100 && ui.IsOpen<Core::PlayerLevels::UILevelUp>(); ++frame) run.Step();
        // Holds after the last window too: the phase ends some frames later, once the chest has
        // been put away.
        EXPECT_EQ(run.Phase(), "QuadrelRewardsState") << count;
    }
    for (int frame = 0; frame < 60 && run.Phase() != "CharacterRunState"; ++frame) run.Step();
    EXPECT_EQ(run.Phase(), "CharacterRunState");
    // The level up to which rewards were handed out has caught up with the level reached, so no
    // level-up is left waiting.
    EXPECT_EQ(levels.WasLevelUpLevel(), 4);
    EXPECT_FALSE(panel->ChestGO()->IsActiveSelf());
    // The chest is hidden at its normal scale, ready to be shown again.
    EXPECT_FLOAT_EQ(panel->ChestGO()->GetTransform().GetLocalScale().x, 1);
}

// A bonus paying one stack of two items and some board experience grants all of it, flies each
// item to its counter and the experience to the bar.
TEST(QuadrelRewardsService, ABonusOfTwoItemsAndExperienceStartsThreeFlights) {
    testing_hud::RunHudScene run("rewards-bonus");
    run.Start();
    run.ToBoard();
    run.Step(40);
    const auto& settings = run.Resolve<Infrastructure::AssetProvider>().Settings();
    auto items = std::make_shared<Rewards::GiveItems>();
    // Both stacks are of the same block, so the inventory gains 2 + 3 = 5 while the animations
    // stay separate, one per stack.
    items->ItemDatas = {Inventories::ItemData(settings.BlockConfig, 2), Inventories::ItemData(settings.BlockConfig, 3)};
    auto exp = std::make_shared<Rewards::GiveExpToQuadrelCounter>();
    exp->ExpCount = 3;
    // The component below holds a bare pointer to this list, so the list must stay alive until the
    // bonus has been collected.
    const Rewards::RewardDatas list{items, exp};
    auto& world = run.World();
    engine::ecs::Entity bonus = 0;
    EcsFactory::AddNew<Core::Quadrels::Bonuses::Rewards>(world, bonus).Value = &list;
    auto& inventory = run.Resolve<Inventories::InventoryService>();
    auto& flights = run.Resolve<Common::FlightItems::FlightItemsService>();
    // Blocks and flights may already be there, so both are compared with their values before the
    // collection.
    const double blocks = inventory.GetItemCount(settings.BlockConfig->Id);
    const auto running = flights.RunningCount();
    run.Resolve<QuadrelRewardsService>().CollectBonus(EcsFactory::GetPackedEntity(bonus, world), nullptr);
    EXPECT_DOUBLE_EQ(inventory.GetItemCount(settings.BlockConfig->Id) - blocks, 5);
    // 3 is below the 8 that level 1 needs, so no level-up uses any of it.
    EXPECT_EQ(run.Resolve<Core::PlayerLevels::ExpService>().GetExp(), 3);
    // No frame runs after the collection, so the two item requests are still waiting in the world.
    // The experience's flight is already running, which makes three in all.
    EXPECT_EQ(world.Filter<Common::InventoryCounters::ShowGiveItemAnimationRequest>().End().GetEntitiesCount(), 2);
    EXPECT_EQ(flights.RunningCount(), running + 1);
}

} // namespace
