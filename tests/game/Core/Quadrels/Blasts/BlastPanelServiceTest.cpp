/*
 * Follows the special figure panel through one run, from the battle to the board and on to the
 * board's end. At each stage it checks the panel's canvas group together with the bomb and rocket
 * counters of the HUD, which must stop updating by themselves while the panel is shown. Touch
 * flags are checked soon after a change, the alpha only after enough steps for the fade.
 */
#include "Core/Quadrels/Blasts/BlastPanelService.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "Common/InventoryCounters/MainInventoryCounterHandler.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/Blasts/BlastPanel.h"
#include "Inventories/InventoryService.h"
#include "game/Core/UI/RunHudTesting.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

namespace {

using namespace Core::Quadrels::SpecialFigures;
using Common::Ecs::EcsFactory;

struct PanelRun : testing::Test {
    testing_hud::RunHudScene run{"special-panel"};

    engine::ui::CanvasGroup& Group() { return *run.Resolve<SpecialFiguresPanelService>().Panel()->CanvasGroup(); }
    // True only when both counters update by themselves; one frozen counter is enough for false. A
    // counter that is missing fails the test through EXPECT and is then skipped, so it is not
    // dereferenced.
    bool CountersFollow() {
        bool follow = true;
        auto* hud = run.Hud().GetInventoryCountersHud();
        for (const char* item : {"bomb", "rocket"}) {
            auto* counter = hud->FindCounter(item);
            EXPECT_NE(counter, nullptr) << item;
            if (counter == nullptr) continue;
            auto* handler = counter->Transform().GetObject().GetComponent<Common::InventoryCounters::MainInventoryCounterHandler>();
            EXPECT_NE(handler, nullptr) << item;
            follow = follow && handler != nullptr && handler->AutoUpdate();
        }
        return follow;
    }
};

// Hidden and letting touches through during the battle; shown on the board with the HUD's bomb
// and rocket counters frozen; gone again, the counters following, once the end-board button shows.
TEST_F(PanelRun, ThePanelShowsForTheBoardAndGoesWithTheEndBoardButton) {
    run.Start();
    // Group dereferences the panel, so the test has to stop here if there is none.
    ASSERT_NE(run.Resolve<SpecialFiguresPanelService>().Panel(), nullptr);
    EXPECT_EQ(Group().Alpha, 0);
    EXPECT_FALSE(Group().BlocksRaycasts);
    // A board with no block and no figure counts as done, so blocks are handed out before going
    // there.
    run.Resolve<Inventories::InventoryService>().AddToItem("block", 3);
    run.ToBoard();
    EXPECT_TRUE(Group().Interactable);
    EXPECT_TRUE(Group().BlocksRaycasts);
    EXPECT_FALSE(CountersFollow());
    run.Step(60);
    EXPECT_FLOAT_EQ(Group().Alpha, 1);
    auto& world = run.World();
    // Figures must be on the board now, or destroying them below would prove nothing.
    ASSERT_GT(world.Filter<Core::Quadrels::Figure>().End().GetEntitiesCount(), 0);
    // The board is done: no block left, no figure.
    auto& inventory = run.Resolve<Inventories::InventoryService>();
    // Withdraws whatever is left at this moment instead of the 3 given, as the board may have used
    // some.
    inventory.Withdraw("block", inventory.GetItemCount("block"));
    // The entities are copied into a list first, because adding a component while walking a live
    // filter could disturb the walk. They are only marked here, and the steps that follow let them
    // be removed.
    for (const auto figure : EcsFactory::ToEntityList(world.Filter<Core::Quadrels::Figure>().End())) {
        EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(figure, world);
    }
    run.Step(2);
    // Touches are refused before the fade is over, so a panel that is still partly visible can no
    // longer be pressed.
    EXPECT_FALSE(Group().Interactable);
    EXPECT_FALSE(Group().BlocksRaycasts);
    EXPECT_TRUE(CountersFollow());
    run.Step(31);
    EXPECT_FLOAT_EQ(Group().Alpha, 0);
}

} // namespace
