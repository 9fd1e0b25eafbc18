/*
 * Sends pointer events at screen points and checks which button, if any, counts as clicked.
 * PointerDown returns the button it hit, and PointerUp returns a button only when the click went
 * through. Two separate buttons count their clicks, so a click that lands on the wrong one is
 * noticed.
 */
#include "engine/ui/EventSystem.h"

#include "UiTestScene.h"

namespace {

using engine::ui::Button;
using engine::ui::EventSystem;

struct EventSystemTest : uitest::UiTest {
    Button* left = nullptr;
    Button* right = nullptr;
    int leftClicks = 0;
    int rightClicks = 0;
    // Kept as members because a handler ends with its connection; locals in SetUp would be gone
    // before the test began.
    engine::core::ScopedConnection leftHeard;
    engine::core::ScopedConnection rightHeard;
    void SetUp() override {
        UiTest::SetUp();
        // The box is centred on its point, so it spans x 150 to 250 and y 590 to 690.
        left = &Element(*canvasObject, "Left", {200, 640}, {100, 100}).GetObject().AddComponent<Button>();
        right = &Element(*canvasObject, "Right", {500, 640}, {100, 100}).GetObject().AddComponent<Button>();
        leftHeard = left->OnClick.Connect([this] { ++leftClicks; });
        rightHeard = right->OnClick.Connect([this] { ++rightClicks; });
    }
};

TEST_F(EventSystemTest, ClickOnlyWhenDownAndUpHitTheSameButton) {
    EventSystem events(scenes);
    EXPECT_EQ(events.PointerDown({200, 640}), left);
    EXPECT_EQ(events.PointerUp({210, 650}), left);
    events.PointerDown({200, 640});
    EXPECT_EQ(events.PointerUp({500, 640}), nullptr); // slid onto the other button
    events.PointerDown({10, 10});
    EXPECT_EQ(events.PointerUp({500, 640}), nullptr); // pressed outside
    events.PointerDown({500, 640});
    events.Cancel();
    EXPECT_EQ(events.PointerUp({500, 640}), nullptr);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);
}

TEST_F(EventSystemTest, ButtonThatStopsBeingInteractableOrGoesDoesNotClick) {
    EventSystem events(scenes);
    events.PointerDown({200, 640});
    // The press was valid, so this shows that interactability is checked again on release.
    left->SetInteractable(false);
    EXPECT_EQ(events.PointerUp({200, 640}), nullptr);
    left->SetInteractable(true);
    events.PointerDown({200, 640});
    left->GetObject().Destroy();
    // The pressed button is gone before the release, so PointerUp must not reach for it.
    scene->EndFrame();
    EXPECT_EQ(events.PointerUp({200, 640}), nullptr);
    EXPECT_EQ(events.PointerDown({200, 640}), nullptr);
    EXPECT_EQ(leftClicks, 0);
}

} // namespace
