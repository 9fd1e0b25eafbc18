/*
 * Checks which button, if any, a screen point reaches when other elements lie over it. The fixture
 * puts a labelled button in the middle of a window, and the tests cover that point with full-size
 * image overlays. They vary sibling order, activity, raycast settings and canvas sorting, then ask
 * the raycaster again at the same point.
 */
#include "engine/ui/UiRaycaster.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "UiTestScene.h"

namespace {

using engine::ui::Button;
using engine::ui::Canvas;
using engine::ui::Image;
using engine::ui::UiRaycaster;

// A full-screen window with a button in the middle; pop-ups go over it.
struct UiRaycasterTest : uitest::UiTest {
    engine::scene::SceneObject* window = nullptr;
    Button* play = nullptr;
    const glm::vec2 centre{360, 640};

    void SetUp() override {
        UiTest::SetUp();
        window = &Element(*canvasObject, "Window", centre, {720, 1280}).GetObject();
        auto& playObject = Element(*window, "Play", centre, {200, 80}).GetObject();
        play = &playObject.AddComponent<Button>();
        // As large as the button and drawn over it, so a hit at the centre meets the text first
        // and has to be traced up to the button.
        auto& label = Element(playObject, "Label", {100, 40}, {200, 80}).GetObject();
        label.AddComponent<engine::ui::Text>().SetText("Play");
    }
    // The image is what makes the overlay catch a point. It carries no button, so where it is on
    // top the answer is no button at all.
    engine::scene::SceneObject& Overlay(engine::scene::SceneObject& parent, const char* name) {
        auto& overlay = Element(parent, name, centre, {720, 1280}).GetObject();
        overlay.AddComponent<Image>();
        return overlay;
    }
};

TEST_F(UiRaycasterTest, TheButtonUnderALabelIsHitAndEmptyScreenIsNot) {
    UiRaycaster raycaster(scenes);
    EXPECT_EQ(raycaster.GetButtonAt(centre), play);
    EXPECT_TRUE(raycaster.IsPointerOverUI(centre));
    // This point is inside the window, but the window has no image or text, so it does not count
    // as interface.
    EXPECT_FALSE(raycaster.IsPointerOverUI({10, 10}));
    EXPECT_EQ(raycaster.GetButtonAt({10, 10}), nullptr);
}

TEST_F(UiRaycasterTest, WhatCoversTheButtonDecides) {
    struct Case {
        const char* name;
        std::function<void(engine::scene::SceneObject&)> arrange;
        bool buttonHit;
    };
    // The first case leaves the overlay as created, covering the button; each of the others
    // changes one thing that should let the point through.
    const std::vector<Case> cases{
        {"later sibling covers", [](engine::scene::SceneObject&) {}, false},
        {"overlay inactive", [](engine::scene::SceneObject& o) { o.SetActive(false); }, true},
        {"overlay no raycast target", [](engine::scene::SceneObject& o) { o.GetComponent<Image>()->RaycastTarget = false; }, true},
        {"overlay group lets taps through",
         [](engine::scene::SceneObject& o) { o.AddComponent<engine::ui::CanvasGroup>().BlocksRaycasts = false; }, true},
        {"overlay moved before the window",
         [](engine::scene::SceneObject& o) { o.GetTransform().SetAsFirstSibling(); }, true},
    };
    for (const auto& c : cases) {
        auto& overlay = Overlay(*canvasObject, "Overlay");
        c.arrange(overlay);
        UiRaycaster raycaster(scenes);
        EXPECT_EQ(raycaster.GetButtonAt(centre) == play, c.buttonHit) << c.name;
        // Ending the frame after Destroy clears the overlay away, so that the next case is decided
        // by its own overlay alone.
        overlay.Destroy();
        scene->EndFrame();
    }
}

TEST_F(UiRaycasterTest, HigherSortingCanvasWinsWhateverItsPlace) {
    auto& front = scene->CreateObject("Front");
    // Created after the fixture's canvas, yet the lower order puts it behind.
    front.AddComponent<Canvas>().SortingOrder = -1;
    front.AddComponent<engine::ui::RectTransform>();
    Overlay(front, "Shade");
    UiRaycaster raycaster(scenes);
    EXPECT_EQ(raycaster.GetButtonAt(centre), play);
    front.GetComponent<Canvas>()->SortingOrder = 10;
    EXPECT_EQ(raycaster.GetButtonAt(centre), nullptr);
    // The list runs from the topmost element down, so the shade comes first.
    EXPECT_EQ(raycaster.RaycastAll(centre).front()->GetName(), "Shade");
}

TEST_F(UiRaycasterTest, ANestedCanvasWithOverrideSortingRisesAbove) {
    auto& popup = window->CreateChild("Popup");
    // Stretched to the window's size, so that the overlay inside it is centred on the button.
    popup.AddComponent<engine::ui::RectTransform>().Stretch();
    auto& nested = popup.AddComponent<Canvas>();
    Overlay(popup, "Shade");
    popup.GetTransform().SetAsFirstSibling(); // drawn before the button
    UiRaycaster raycaster(scenes);
    EXPECT_EQ(raycaster.GetButtonAt(centre), play);
    // Until this is set, the nested canvas is ordered by its place in the tree, behind the button.
    // With it, the canvas sorts by its own order of 3 and its shade covers the button.
    nested.OverrideSorting = true;
    nested.SortingOrder = 3;
    EXPECT_EQ(raycaster.GetButtonAt(centre), nullptr);
}

} // namespace
