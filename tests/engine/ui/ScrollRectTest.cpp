/*
 * Checks that setting a scroll view's vertical position clamps it to 0..1 and moves the content to
 * match.
 */
#include "engine/ui/ScrollRect.h"

#include "UiTestScene.h"

namespace {

using engine::ui::ScrollRect;

struct ScrollRectTest : uitest::UiTest {};

TEST_F(ScrollRectTest, NormalisedPositionMovesPinnedContentAndClamps) {
    auto& viewport = Element(*canvasObject, "View", {360, 640}, {300, 400});
    auto& scroll = viewport.GetObject().AddComponent<ScrollRect>();
    auto& content = Element(viewport.GetObject(), "Content", {0, 0}, {300, 1000});
    content.SetAnchor({0, 1});
    content.AnchoredPosition = {0, 0};
    scroll.Content = engine::scene::Handle<engine::ui::RectTransform>(content);
    struct Case {
        float y;
        float clamped;
        float contentY;
    };
    // The content is 1000 tall in a view of 400, so 600 can scroll: 0.5 gives (1 - 0.5) * 600 =
    // 300, and 2 clamps to 1, which gives 0.
    const Case cases[] = {{1, 1, 0}, {0, 0, 600}, {0.5F, 0.5F, 300}, {2, 1, 0}, {-1, 0, 600}};
    for (const auto& c : cases) {
        scroll.SetVerticalNormalizedPosition(c.y);
        EXPECT_FLOAT_EQ(scroll.GetVerticalNormalizedPosition(), c.clamped) << c.y;
        EXPECT_FLOAT_EQ(content.AnchoredPosition.y, c.contentY) << c.y;
    }
}

} // namespace
