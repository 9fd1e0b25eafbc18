/*
 * Checks how a RectTransform turns anchors, pivot, size and position into a rectangle in screen
 * pixels. Each test builds elements under the canvas, changes fields or scales, and reads the
 * result back with no layout call in between. The screen's origin is at the bottom left, and the
 * expected numbers for the default canvas fit 720 x 1280.
 */
#include "engine/ui/RectTransform.h"

#include "UiTestScene.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using engine::ui::Rect;
using engine::ui::RectTransform;

bool Near(glm::vec2 a, glm::vec2 b) { return glm::all(glm::epsilonEqual(a, b, 1e-3F)); }

struct RectTransformTest : uitest::UiTest {};

TEST_F(RectTransformTest, AnchorsPivotSizeAndPositionPlaceTheRectangle) {
    struct Case {
        const char* name;
        glm::vec2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
        glm::vec2 min, size;
    };
    // The centred case puts the pivot at (360, 640) and takes off half the size: 310 and 615. In
    // the corner case the pivot is the top left, at (10, 1260), so the minimum y is 1260 - 100 =
    // 1160. When the anchors are apart, SizeDelta is added to the span between them, so -40 and
    // -80 give 680 x 1200, inset equally on both sides.
    const Case cases[] = {
        {"centred", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {100, 50}, {0, 0}, {310, 615}, {100, 50}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {200, 100}, {10, -20}, {10, 1160}, {200, 100}},
        {"stretched with insets", {0, 0}, {1, 1}, {0.5F, 0.5F}, {-40, -80}, {0, 0}, {20, 40}, {680, 1200}},
        {"bottom bar", {0, 0}, {1, 0}, {0.5F, 0}, {0, 150}, {0, 30}, {0, 30}, {720, 150}},
    };
    for (const auto& c : cases) {
        auto& rect = canvasObject->CreateChild(c.name).AddComponent<RectTransform>();
        rect.AnchorMin = c.anchorMin;
        rect.AnchorMax = c.anchorMax;
        rect.Pivot = c.pivot;
        rect.SizeDelta = c.sizeDelta;
        rect.AnchoredPosition = c.anchored;
        const Rect world = rect.GetWorldRect();
        EXPECT_TRUE(Near(world.Min, c.min)) << c.name << " min " << world.Min.x << "," << world.Min.y;
        EXPECT_TRUE(Near(world.Size, c.size)) << c.name << " size " << world.Size.x << "," << world.Size.y;
    }
}

TEST_F(RectTransformTest, ChildrenFollowParentsAndScaleAboutTheirPivots) {
    auto& panel = Element(*canvasObject, "Panel", {360, 640}, {400, 400});
    auto& button = Element(panel.GetObject(), "Button", {300, 100}, {100, 40});
    // The panel's lower left is 360 - 200 = 160 and 640 - 200 = 440. The button's centre is 300
    // and 100 from there, less half its size: 250 and 80.
    EXPECT_TRUE(Near(button.GetWorldRect().Min, {160 + 250, 440 + 80}));
    // A pop-up scaled to half about its centre halves its children and pulls them in.
    panel.GetObject().GetTransform().SetLocalScale({0.5F, 0.5F, 1});
    EXPECT_TRUE(Near(button.GetWorldRect().Size, {50, 20}));
    // Unscaled, the button's centre is (460, 540), which is 100 right of and 100 below the panel's
    // centre. Half of that offset remains.
    EXPECT_TRUE(Near(button.GetPosition(), {360 + 0.5F * 100, 640 + 0.5F * -100}));
}

TEST_F(RectTransformTest, CanvasScaleMapsCanvasUnitsToPixels) {
    engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(1440, 2560));
    auto& rect = Element(*canvasObject, "Box", {100, 100}, {50, 50});
    EXPECT_FLOAT_EQ(canvas->GetScale(), 2);
    // At scale 2 the centre is at pixel 200 and the box 100 pixels wide, so it starts at 150.
    // GetSize stays in canvas units, hence 50 below.
    EXPECT_TRUE(Near(rect.GetWorldRect().Min, {150, 150}));
    EXPECT_TRUE(Near(rect.GetSize(), {50, 50}));
}

TEST_F(RectTransformTest, SetPositionPutsThePivotOnTheScreenPoint) {
    auto& panel = Element(*canvasObject, "Panel", {200, 300}, {300, 300});
    panel.GetObject().GetTransform().SetLocalScale({2, 2, 1});
    auto& icon = Element(panel.GetObject(), "Icon", {0, 0}, {10, 10});
    // The parent is scaled by 2, so the pixel offset has to be divided by that scale before it is
    // stored; otherwise the icon would land twice as far from the panel's centre.
    icon.SetPosition({500, 700});
    EXPECT_TRUE(Near(icon.GetPosition(), {500, 700}));
}

TEST_F(RectTransformTest, OutsideACanvasThereIsNoRectangle) {
    // Created directly in the scene, so it has no canvas above it to measure against; the answer
    // is an empty rectangle, not a failure.
    auto& loose = scene->CreateObject("Loose").AddComponent<RectTransform>();
    EXPECT_TRUE(Near(loose.GetWorldRect().Size, {0, 0}));
}

} // namespace
