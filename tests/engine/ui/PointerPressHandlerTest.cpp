#include "engine/ui/PointerPressHandler.h"

#include "UiTestScene.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/TouchPointer.h"

#include <gtest/gtest.h>

namespace {

using engine::ui::PointerPressHandler;

constexpr glm::vec2 On{360, 640};
constexpr glm::vec2 Off{100, 100};

// A handler on a bare element with a picture child that covers it.
struct PointerPressHandlerTest : uitest::UiTest {
    PointerPressHandler* handler = nullptr;
    engine::scene::SceneObject* icon = nullptr;
    int presses = 0;
    engine::core::ScopedConnection heard;

    void SetUp() override {
        UiTest::SetUp();
        auto& element = Element(*canvasObject, "Panel", On, {200, 100}).GetObject();
        handler = &element.AddComponent<PointerPressHandler>();
        icon = &Element(element, "Icon", {100, 50}, {80, 80}).GetObject();
        icon->AddComponent<engine::ui::Image>();
        heard = handler->OnPress.Connect([this] { ++presses; });
    }
};

// Fed by the touch input: the press acts as the finger goes down, and lifting it adds nothing.
TEST_F(PointerPressHandlerTest, ThePressActsWhenTheFingerGoesDownNotOnTheLift) {
    engine::input::Input input;
    engine::ui::EventSystem events(scenes);
    const auto frame = [&] {
        input.BeginFrame();
        engine::ui::FeedTouchPointer(events, input);
    };
    input.ReportTouchDown(0, On + glm::vec2(90, 0)); // on the bare element, beside the icon
    frame();
    EXPECT_EQ(presses, 1);
    frame();
    input.ReportTouchUp(0, On);
    frame();
    EXPECT_EQ(presses, 1);
    input.ReportTouchDown(0, On); // on the icon, which has no handler of its own
    frame();
    EXPECT_EQ(presses, 2);
    input.ReportTouchUp(0, On);
    frame();
    input.ReportTouchDown(0, Off);
    frame();
    EXPECT_EQ(presses, 2);
}

TEST_F(PointerPressHandlerTest, AGroupThatLetsTouchesThroughOrAnOtherElementOnTopKeepsThePressAway) {
    engine::ui::EventSystem events(scenes);
    auto& group = handler->GetObject().AddComponent<engine::ui::CanvasGroup>();
    group.BlocksRaycasts = false;
    events.PointerDown(On);
    EXPECT_EQ(presses, 0);
    group.BlocksRaycasts = true;
    // A button drawn over the panel takes the press for its click.
    auto& cover = Element(*canvasObject, "Cover", On, {300, 300}).GetObject().AddComponent<engine::ui::Button>();
    EXPECT_EQ(events.PointerDown(On), &cover);
    EXPECT_EQ(presses, 0);
    cover.GetObject().SetActive(false);
    events.PointerDown(On);
    EXPECT_EQ(presses, 1);
}

} // namespace
