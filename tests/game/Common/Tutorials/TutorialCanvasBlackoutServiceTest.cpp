/*
 * Checks the dimming overlay of the main UI and the service that switches it. SetActiveBlackout
 * only notes the wanted state; Tick carries it to the overlay of the current host, so the view
 * changes no earlier than the next tick. The service is given the shared data provider from the
 * test scene's container, not the overlay itself.
 */
#include "Common/Tutorials/TutorialCanvasBlackoutService.h"

#include "Common/Tutorials/TutorialCanvasBlackout.h"
#include "Common/Tutorials/TutorialSettings.h"

#include "game/UI/UITestScene.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using Common::Tutorials::TutorialCanvasBlackoutService;

TEST(TutorialCanvasBlackout, HostsBlackoutIsAScreenWideDimHiddenWhenMade) {
    testing_ui::UITestScene ui;
    auto& blackout = Common::Tutorials::CreateTutorialCanvasBlackout(*ui.uiMain);
    EXPECT_EQ(ui.uiMain->TutorialCanvasBlackout(), &blackout);
    auto* view = blackout.View();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsActiveSelf());
    const auto* image = view->GetComponent<engine::ui::Image>();
    ASSERT_NE(image, nullptr);
    // Strictly between 0 and 1, so the dim can be seen and the UI beneath it still shows through.
    EXPECT_GT(image->Color.a, 0.0F);
    EXPECT_LT(image->Color.a, 1.0F);
    EXPECT_LT(view->GetComponent<engine::ui::Canvas>()->SortingOrder,
              Common::Tutorials::TutorialSettings{}.TutorialCanvasSortingOrder)
        << "a highlighted element is lifted above the dim";
}

TEST(TutorialCanvasBlackoutService, FlagShowsOnTheNextTick) {
    testing_ui::UITestScene ui;
    auto& blackout = Common::Tutorials::CreateTutorialCanvasBlackout(*ui.uiMain);
    TutorialCanvasBlackoutService service(ui.container.Resolve<Common::Ecs::Shared::SharedDataProvider>());
    service.SetActiveBlackout(true);
    EXPECT_FALSE(blackout.View()->IsActiveSelf());
    service.Tick();
    EXPECT_TRUE(blackout.View()->IsActiveSelf());
    service.SetActiveBlackout(false);
    service.Tick();
    EXPECT_FALSE(blackout.View()->IsActiveSelf());
}

TEST(TutorialCanvasBlackoutService, HostWithoutBlackoutOrNoHostIsLeftAlone) {
    testing_ui::UITestScene ui;
    TutorialCanvasBlackoutService service(ui.container.Resolve<Common::Ecs::Shared::SharedDataProvider>());
    service.SetActiveBlackout(true);
    // This tick meets a host for which no blackout was made, the later one no host at all. The
    // test passes if both return.
    service.Tick();
    ui.sceneData->SetUIMain(nullptr);
    service.Tick();
    SUCCEED();
}

} // namespace
