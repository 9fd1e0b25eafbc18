/*
 * Checks whole frames as the drawer composes them, by reading single pixels where one layer should
 * cover another. The first test stacks a scene object, an interface element and a cover canvas,
 * then hides the cover to see the lower layers return. The second draws a touch and compares the
 * captured picture with the one saved as PNG. Pixel positions count from the bottom left, as touch
 * positions do.
 */
#include "frontend/FrameDrawer.h"

#include "DrawTestScene.h"

#include "engine/input/Touch.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

#include <vector>

namespace {

using drawtest::Rgba;

struct FrameDrawerTest : drawtest::DrawTest {};

TEST_F(FrameDrawerTest, TheInterfaceIsOverTheWorldAndACoverCanvasOverEverything) {
    auto& world = scene->CreateObject("Board").AddComponent<engine::scene::Renderer>();
    world.Color = {1, 0, 0, 1};
    // At 100 pixels a unit, two units around the centre (180, 320) span 80 to 280 across and 220
    // to 420 up. The badge covers 180 to 220 by 320 to 360, so (150, 290) shows the world alone.
    world.GetTransform().SetLocalScale({2, 2, 1});
    auto& image = Element(*canvasObject, "Badge", {180, 320}, {40, 40}).AddComponent<engine::ui::Image>();
    image.Color = {0, 0, 1, 1};
    canvasObject->GetComponent<engine::ui::Canvas>()->SortingOrder = 1000;

    auto frame = Frame();
    EXPECT_EQ(At(frame, 200, 340), Rgba(0, 0, 255)) << "interface over the world";
    EXPECT_EQ(At(frame, 150, 290), Rgba(255, 0, 0)) << "the world around it";

    // A cover on a canvas of a lower sorting order, made in another scene.
    auto& cover = scenes.GetPersistentScene().CreateObject("Cover");
    auto& coverCanvas = cover.AddComponent<engine::ui::Canvas>();
    coverCanvas.ReferenceResolution = {drawtest::Width, drawtest::Height};
    coverCanvas.DrawOverEverything = true;
    cover.AddComponent<engine::ui::RectTransform>();
    cover.AddComponent<engine::ui::Image>().Color = {0, 1, 0, 1};
    auto& corner = Element(cover, "Corner", {0, 0}, {20, 20}).AddComponent<engine::ui::Image>();
    corner.Color = {1, 1, 0, 1};
    frame = Frame();
    EXPECT_EQ(At(frame, 200, 340), Rgba(0, 255, 0)) << "over a canvas sorted higher";
    EXPECT_EQ(At(frame, 150, 290), Rgba(0, 255, 0)) << "over the world";
    EXPECT_EQ(At(frame, 10, 10), Rgba(255, 255, 0)) << "the cover's own elements over the cover";

    cover.SetActive(false);
    frame = Frame();
    EXPECT_EQ(At(frame, 200, 340), Rgba(0, 0, 255)) << "all back once it hides";
    cover.Destroy();
    scenes.EndFrame();
}

TEST_F(FrameDrawerTest, TouchesShowWhereTheFingerIsAndTheSavedPictureIsTheFrame) {
    const std::vector<engine::input::Touch> touches{{0, engine::input::TouchPhase::Began, {60, 500}, {}, {60, 500}}};
    drawer->Draw(scenes, touches);
    const auto frame = drawer->Capture();
    EXPECT_NE(At(frame, 60, 500), Rgba(0, 0, 0)) << "a ring under the finger, counted from the bottom left";
    // The same point flipped in a picture 640 high: 640 - 500 = 140.
    EXPECT_EQ(At(frame, 60, 140), Rgba(0, 0, 0)) << "not mirrored to the top";

    const auto file = sprites / "frame.png";
    ASSERT_TRUE(drawer->SavePng(file));
    const auto saved = frontend::ReadPng(file);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Width, drawtest::Width);
    EXPECT_EQ(saved->Height, drawtest::Height);
    // Nothing is drawn between Capture and SavePng, so both must hold the same pixels.
    EXPECT_EQ(saved->Rgba, frame.Rgba);
    // A file that can't be written is reported by the return value, not by an exception.
    EXPECT_FALSE(drawer->SavePng(sprites / "no-such-folder" / "frame.png"));
}

} // namespace
