/*
 * Checks the scale a canvas derives from the screen size, and which sorting order a nested canvas
 * ends up with.
 */
#include "engine/ui/Canvas.h"

#include "UiTestScene.h"

namespace {

using engine::ui::Canvas;
using engine::ui::CanvasScaleMode;

struct CanvasTest : uitest::UiTest {};

TEST_F(CanvasTest, ScaleFollowsTheModeAndTheMatch) {
    struct Case {
        int width, height;
        CanvasScaleMode mode;
        float match;
        float expected;
    };
    // The expected scales fit a reference size of 720 x 1280. At 1440 x 1280 the width ratio is 2
    // and the height ratio 1: match 0 takes the width, match 1 the height, and 0.5 their geometric
    // mean, the square root of 2, not the average 1.5.
    const Case cases[] = {
        {720, 1280, CanvasScaleMode::ScaleWithScreenSize, 0.5F, 1},
        {1080, 1920, CanvasScaleMode::ScaleWithScreenSize, 0.5F, 1.5F},
        {1440, 1280, CanvasScaleMode::ScaleWithScreenSize, 0, 2},
        {1440, 1280, CanvasScaleMode::ScaleWithScreenSize, 1, 1},
        {1440, 1280, CanvasScaleMode::ScaleWithScreenSize, 0.5F, 1.41421F},
        {1440, 1280, CanvasScaleMode::ConstantPixelSize, 0.5F, 3},
    };
    for (const auto& c : cases) {
        engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(c.width, c.height));
        canvas->ScaleMode = c.mode;
        canvas->MatchWidthOrHeight = c.match;
        // Set in all cases, to show that ScaleWithScreenSize ignores it and ConstantPixelSize uses
        // nothing else.
        canvas->ScaleFactor = 3;
        EXPECT_NEAR(canvas->GetScale(), c.expected, 1e-4) << c.width << "x" << c.height << " match " << c.match;
    }
}

TEST_F(CanvasTest, NestedCanvasSortsByItsRootUnlessItOverrides) {
    canvas->SortingOrder = 5;
    auto& nested = canvasObject->CreateChild("Popup").AddComponent<Canvas>();
    nested.SortingOrder = 20;
    EXPECT_FALSE(nested.IsRootCanvas());
    EXPECT_EQ(&nested.GetRootCanvas(), canvas);
    EXPECT_EQ(nested.GetEffectiveSortingOrder(), 5);
    nested.OverrideSorting = true;
    EXPECT_EQ(nested.GetEffectiveSortingOrder(), 20);
}

} // namespace
