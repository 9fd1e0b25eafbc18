/*
 * Checks when the battle and board buttons of the run HUD appear, when the tutorial hand on them
 * shows, and what a click does. The battle buttons are shown and hidden by request entities that
 * the systems consume in a step, while the end-board button follows the figures, line collectors
 * and blocks that are left. A click moves the run to its next phase and sets a tutorial flag in
 * the saved state. Once that flag is set, the hand waits for a delay on the UTC clock, which the
 * timing tests replace with a fake one.
 */
#include "Core/UI/Systems/UIButtonSystems.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/UI/UIRequests.h"
#include "Inventories/InventoryService.h"
#include "game/Core/UI/RunHudTesting.h"

#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::CoreStateMachines;
using Core::UI::UIRequests;

engine::scene::SceneObject& HandOf(Core::UI::UIBattleButton& button) { return *button.TutorialView(); }
// Goes through the engine's button and not through a handler, so the wiring of the click is tested
// too.
bool Click(Core::UI::UIBattleButton& button) { return button.GetObject().GetComponent<engine::ui::Button>()->Click(); }

TEST(UIBattleButtonSystems, TheStartButtonShowsWithItsHandAndItsClickStartsTheBattleAndIsSaved) {
    testing_hud::RunHudScene run("start-button");
    run.Start();
    auto& button = *run.Hud().GetStartBattleButton();
    EXPECT_FALSE(button.GetObject().IsActiveSelf());
    run.ToStartWait();
    ASSERT_TRUE(button.GetObject().IsActiveSelf());
    EXPECT_TRUE(HandOf(button).IsActiveSelf());
    ASSERT_TRUE(Click(button));
    // Read before the next step: the flag is set within the click itself, while the phase is
    // checked only after a step.
    EXPECT_TRUE(run.Resolve<Common::Save::GameStateProvider>().State().TutorialState.WasFirstStartAutoBattleButtonClicked);
    run.Step();
    EXPECT_EQ(run.Phase(), "AutoBattleState");
    EXPECT_FALSE(button.GetObject().IsActiveSelf());
}

// After the first click the hand waits for the button to have stood more than 3 s of wall-clock time
// (so also while paused); a show and a hide in one pass leave the button hidden with no show time.
TEST(UIBattleButtonSystems, AfterTheFirstClickTheHandWaitsOnTheWallClockAndAHideInThePassWins) {
    // Declared before run, so the fake clock is in place while the scene starts and is removed
    // only after the scene is gone.
    engine::core::FakeUtcClock clock(1'800'000'000'000);
    engine::core::ScopedUtcClock installed(clock);
    testing_hud::RunHudScene run("end-button-hand");
    run.Start();
    // Marks the first click as already made; otherwise the hand would show at once and there would
    // be no delay to test.
    run.Resolve<Common::Save::GameStateProvider>().State().TutorialState.WasFirstEndAutoBattleButtonClicked = true;
    auto& button = *run.Hud().GetEndBattleButton();
    auto& world = run.World();
    UIRequests::ShowUIEndBattleButtonRequest(world);
    run.Step();
    ASSERT_TRUE(button.GetObject().IsActiveSelf());
    EXPECT_FALSE(HandOf(button).IsActiveSelf());
    // Stops game time, so only the fake clock can bring the hand out.
    engine::core::Time::SetTimeScale(0);
    clock.AdvanceSeconds(3);
    run.Step();
    EXPECT_FALSE(HandOf(button).IsActiveSelf()) << "3 s is not more than the delay";
    // The button has now stood for 3 + 0.5 = 3.5 s, which is past the delay of 3.
    clock.AdvanceSeconds(0.5);
    run.Step();
    EXPECT_TRUE(HandOf(button).IsActiveSelf());

    UIRequests::ShowUIEndBattleButtonRequest(world);
    UIRequests::HideUIEndBattleButtonRequest(world);
    run.Step();
    EXPECT_FALSE(button.GetObject().IsActiveSelf());
    // Shown again, the wait starts anew.
    UIRequests::ShowUIEndBattleButtonRequest(world);
    run.Step();
    EXPECT_TRUE(button.GetObject().IsActiveSelf());
    // The clock has not moved since the hide, so a show time left over from the first show would
    // be 3.5 s old and would bring the hand out here.
    EXPECT_FALSE(HandOf(button).IsActiveSelf());
}

TEST(UIBattleButtonSystems, RequestsAreConsumedWhileNoWindowCarriesTheButtons) {
    testing_hud::RunHudScene run("no-hud");
    run.Start();
    auto& hud = run.Hud();
    // Hides the window that carries the buttons, so the systems have requests but no view to apply
    // them to.
    run.Resolve<::UI::UIMainService>().GetUIMain().Hide(hud);
    auto& world = run.World();
    UIRequests::ShowUIStartBattleButtonRequest(world);
    UIRequests::HideUIStartBattleButtonRequest(world);
    UIRequests::ShowUIEndBattleButtonRequest(world);
    UIRequests::HideUIEndBattleButtonRequest(world);
    run.Step();
    // Requests must go even when nothing can act on them; left in the world they would pile up and
    // could act on a HUD opened later.
    EXPECT_EQ(world.Filter<Core::UI::ShowUIStartBattleButtonRequest>().End().GetEntitiesCount(), 0);
    EXPECT_EQ(world.Filter<Core::UI::HideUIStartBattleButtonRequest>().End().GetEntitiesCount(), 0);
    EXPECT_EQ(world.Filter<Core::UI::ShowUIEndBattleButtonRequest>().End().GetEntitiesCount(), 0);
    EXPECT_EQ(world.Filter<Core::UI::HideUIEndBattleButtonRequest>().End().GetEntitiesCount(), 0);
}

// The end-board button stands while the board has nothing left: no figure, no line being collected,
// less than a whole block.
TEST(UIBattleButtonSystems, TheEndBoardButtonShowsOnlyWhenTheBoardHasNothingLeft) {
    testing_hud::RunHudScene run("end-board-button");
    run.Start();
    auto& button = *run.Hud().GetEndQuadrelButton();
    run.Step();
    EXPECT_FALSE(button.GameObject().IsActiveSelf()) << "not on the board";
    run.ToBoard();
    ASSERT_EQ(run.Phase(), "QuadrelState");
    EXPECT_TRUE(button.GameObject().IsActiveSelf());

    auto& world = run.World();
    auto& inventory = run.Resolve<Inventories::InventoryService>();
    engine::ecs::Entity figure = 0;
    // The Figure component alone is enough to hide the button; the entity needs no view or place
    // on the board.
    Common::Ecs::EcsFactory::AddNew<Core::Quadrels::Figure>(world, figure);
    run.Step();
    EXPECT_FALSE(button.GameObject().IsActiveSelf()) << "a figure is left";
    world.DelEntity(figure);
    engine::ecs::Entity collector = 0;
    Common::Ecs::EcsFactory::AddNew<Core::Quadrels::LineCollector>(world, collector);
    run.Step();
    EXPECT_TRUE(button.GameObject().IsActiveSelf()) << "an idle line collector";
    // A collector counts only while it carries IsActive, so adding the component to the same
    // entity is what hides the button.
    world.GetPool<Core::Quadrels::IsActive>().Add(collector);
    run.Step();
    EXPECT_FALSE(button.GameObject().IsActiveSelf()) << "a line is being collected";
    world.DelEntity(collector);
    inventory.AddToItem("block", 0.5);
    run.Step();
    EXPECT_TRUE(button.GameObject().IsActiveSelf()) << "half a block is no block";
    // The two halves add up to 0.5 + 0.5 = 1, the least amount that counts as a block left.
    inventory.AddToItem("block", 0.5);
    run.Step();
    EXPECT_FALSE(button.GameObject().IsActiveSelf()) << "a block is left";
    inventory.Withdraw("block", 1);
    run.Step();
    ASSERT_TRUE(button.GameObject().IsActiveSelf());
    // This button has not been clicked before in this run, so the hand comes with the button and
    // does not wait.
    EXPECT_TRUE(HandOf(button).IsActiveSelf());
    ASSERT_TRUE(Click(button));
    run.Step();
    EXPECT_EQ(run.Phase(), "QuadrelRewardsState");
    EXPECT_TRUE(run.Resolve<Common::Save::GameStateProvider>().State().TutorialState.WasFirstEndQuadrelButtonClicked);
    EXPECT_FALSE(button.GameObject().IsActiveSelf());
}

TEST(UIBattleButtonSystems, TheHandShowsBeforeTheFirstClickAndAfterItOnlyPastTheDelay) {
    engine::core::FakeUtcClock clock(1'000'000);
    engine::core::ScopedUtcClock installed(clock);
    using Core::UI::Systems::ShowsTutorialView;
    // The arguments are whether the first click was made, the time the button was shown in
    // milliseconds, if it has one, and the delay in seconds. Before the first click the hand shows
    // even without a show time; after it, a missing show time means no hand.
    EXPECT_TRUE(ShowsTutorialView(false, std::nullopt, 3));
    EXPECT_FALSE(ShowsTutorialView(true, std::nullopt, 3));
    // The clock stands at 1,000,000 ms. A show time of 997,000 is exactly 3 s old and not enough;
    // 996,999 is 3.001 s old and is.
    EXPECT_FALSE(ShowsTutorialView(true, 1'000'000 - 3'000, 3));
    EXPECT_TRUE(ShowsTutorialView(true, 1'000'000 - 3'001, 3));
}

} // namespace
