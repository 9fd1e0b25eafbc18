/*
 * Checks that RectTransformTarget gives a rectangle a wanted size under different anchors, passes
 * anchors through unchanged, and copes with its rectangle being removed. The fixture places one
 * panel under a 1000 x 2000 canvas, and each test wraps that panel's RectTransform in a target of
 * its own.
 */
#include "Common/Utils/RectTransformTarget.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

namespace {

using Common::Utils::RectTransformTarget;
using engine::scene::ScreenInfo;

struct RectTransformTargetTest : testing::Test {
    // The members below build on one another in this order: scene, canvas, panel, rectangle.
    engine::scene::Scene scene{"Test"};
    engine::scene::SceneObject& canvas = scene.CreateObject("Canvas");
    engine::scene::SceneObject& panel = canvas.CreateChild("Panel");
    engine::ui::RectTransform& rect = panel.AddComponent<engine::ui::RectTransform>();

    void SetUp() override {
        ScreenInfo::SetCurrent(ScreenInfo::FullScreen(1000, 2000));
        canvas.AddComponent<engine::ui::Canvas>().ScaleMode = engine::ui::CanvasScaleMode::ConstantPixelSize;
    }
    void TearDown() override { ScreenInfo::SetCurrent(ScreenInfo{}); }
};

TEST_F(RectTransformTargetTest, NewSizeHoldsWhateverTheAnchorsAndKeepsThem) {
    struct Case {
        glm::vec2 anchorMin;
        glm::vec2 anchorMax;
    };
    // A point, a full stretch and a partial span. The last spans 500 x 1000 of the canvas, so a
    // size of 300 x 400 takes a SizeDelta of -200 x -600.
    const Case cases[] = {{{0.5F, 0.5F}, {0.5F, 0.5F}}, {{0, 0}, {1, 1}}, {{0.25F, 0}, {0.75F, 0.5F}}};
    for (const Case& c : cases) {
        rect.AnchorMin = c.anchorMin;
        rect.AnchorMax = c.anchorMax;
        rect.SizeDelta = {10, 20};
        RectTransformTarget target(rect);
        target.SetSize({300, 400});
        EXPECT_EQ(target.GetSize(), glm::vec2(300, 400)) << c.anchorMax.x;
        EXPECT_EQ(rect.GetWorldRect().Size, glm::vec2(300, 400)) << c.anchorMax.x;
        EXPECT_EQ(rect.AnchorMin, c.anchorMin);
        EXPECT_EQ(rect.AnchorMax, c.anchorMax);
    }
}

TEST_F(RectTransformTargetTest, AnchorsAreSetAsGiven) {
    RectTransformTarget target(rect);
    target.SetAnchors({0.1F, 0.2F}, {0.9F, 0.8F});
    EXPECT_EQ(rect.AnchorMin, glm::vec2(0.1F, 0.2F));
    EXPECT_EQ(rect.AnchorMax, glm::vec2(0.9F, 0.8F));
}

TEST_F(RectTransformTargetTest, GoneRectangleReadsZeroAndIgnoresChanges) {
    RectTransformTarget target(rect);
    // From here on the checks go through the target, which must notice the removal by itself.
    panel.RemoveComponent(rect);
    EXPECT_EQ(target.Get(), nullptr);
    EXPECT_EQ(target.GetSize(), glm::vec2(0));
    // Neither call has a result to compare; the test asks only that they return without touching
    // the missing rectangle.
    target.SetSize({1, 1});
    target.SetAnchors({0, 0}, {1, 1});
}

} // namespace
