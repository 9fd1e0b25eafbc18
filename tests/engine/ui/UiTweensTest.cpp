/*
 * Runs interface tweens on a TweenManager that is ticked by hand, and checks where they end, how
 * text is typed out and what happens when the element is destroyed.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "UiTestScene.h"

namespace {

struct UiTweensTest : uitest::UiTest {
    engine::tween::TweenManager tweens;
    void Frames(int count, float delta = 0.1F) {
        // Time moves only here, so a test decides exactly how far its tweens get.
        for (int i = 0; i < count; ++i) tweens.Tick(delta, delta);
    }
};

TEST_F(UiTweensTest, ElementTweensReachTheirEnds) {
    auto& rect = Element(*canvasObject, "Box", {100, 100}, {10, 10});
    auto& group = rect.GetObject().AddComponent<engine::ui::CanvasGroup>();
    auto& image = rect.GetObject().AddComponent<engine::ui::Image>();
    engine::ui::TweenAnchorPos(tweens, rect, {300, 50}, 0.5F);
    engine::ui::TweenAlpha(tweens, group, 0, 0.5F);
    engine::ui::TweenColor(tweens, image, {1, 0, 0, 0.5F}, 0.5F);
    // Five frames of 0.1 s make up the 0.5 s that all three tweens last.
    Frames(5);
    EXPECT_EQ(rect.AnchoredPosition, glm::vec2(300, 50));
    EXPECT_FLOAT_EQ(group.Alpha, 0);
    EXPECT_EQ(image.Color, glm::vec4(1, 0, 0, 0.5F));
    engine::ui::TweenScreenPosition(tweens, rect, {20, 30}, 0.2F);
    Frames(2);
    EXPECT_NEAR(rect.GetPosition().x, 20, 1e-3);
    EXPECT_NEAR(rect.GetPosition().y, 30, 1e-3);
}

TEST_F(UiTweensTest, TypingShowsCharactersInTimeWithTagsWhole) {
    auto& text = canvasObject->CreateChild("Label").AddComponent<engine::ui::Text>();
    text.SetText("old");
    bool done = false;
    // Four visible characters over 0.4 s: one a frame.
    engine::ui::TypeText(tweens, text, "a<color=red>bc</color>d", 0.4F).OnComplete([&] { done = true; });
    // The old text is gone as soon as typing starts, before any frame.
    EXPECT_EQ(text.GetText(), "");
    Frames(2);
    // Two frames show two characters, a and b. The tag takes no time of its own, and it is closed
    // although c is still to come.
    EXPECT_EQ(text.GetText(), "a<color=red>b</color>");
    Frames(2);
    EXPECT_EQ(text.GetText(), "a<color=red>bc</color>d");
    EXPECT_TRUE(done);
}

TEST_F(UiTweensTest, DestroyedElementStopsItsTween) {
    auto& rect = Element(*canvasObject, "Box", {0, 0}, {10, 10});
    engine::ui::TweenAnchorPos(tweens, rect, {300, 50}, 1);
    Frames(2);
    // The tween is 0.2 s into its 1 s when its element goes, and the later frames run without it.
    rect.GetObject().Destroy();
    scene->EndFrame();
    Frames(10);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

} // namespace
