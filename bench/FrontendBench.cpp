// One frame of drawing in the software renderer: 300 scene objects and 200 interface elements
// (images and labels) on the phone screen. The target is under 4 ms a frame.
#include "frontend/FrameDrawer.h"

#include "engine/scene/Camera.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <glm/gtc/quaternion.hpp>

#include <string>

namespace {

// Fills a scene with a camera, a grid of tiles and a canvas of images and labels, then times
// drawing it through one reused drawer. Both counts come from the benchmark's arguments, so one
// builder serves the mixed frame and each half alone. Everything is derived from the loop index,
// so runs draw the same picture. The screen size is set before the scene is built and matches the
// size given to the drawer.
void BuildBoard(engine::scene::SceneManager& scenes, int objects, int elements) {
    auto& scene = scenes.CreateScene("Bench");
    scenes.SetActiveScene(scene);
    scene.Awake();
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::scene::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(6.4F);

    // A board of tiles, a few of them turned, each a flat shape with its name.
    for (int i = 0; i < objects; ++i) {
        auto& object = scene.CreateObject("Tile" + std::to_string(i));
        // Columns are 0.4 apart and run from -3.2 to 3.2, rows are 0.7 apart from -6.0 up. With
        // 300 tiles there are 18 rows, the last partly filled: tile 299 is column 10 of row 17, at
        // (0.8, 5.9).
        const float x = -3.2F + 0.4F * static_cast<float>(i % 17);
        const float y = -6.0F + 0.7F * static_cast<float>(i / 17);
        object.GetTransform().SetPosition({x, y, 0});
        object.GetTransform().SetLocalScale({0.6F, 0.6F, 1});
        if (i % 10 == 0) object.GetTransform().SetLocalEulerAngles({0, 0, 30});
        auto& renderer = object.AddComponent<engine::scene::Renderer>();
        renderer.SpriteName = i % 3 == 0 ? "Gem" : "Block";
        // Red climbs with the index, from 0.2 to about 0.8 at tile 299; it would reach 1 at tile
        // 400, which matters if the object count is raised.
        renderer.Color = {0.2F + 0.002F * static_cast<float>(i), 0.5F, 0.8F, 1};
        // Neighbours get different orders, 0 to 3, so drawing order is not creation order and the
        // renderer has sorting to do.
        renderer.SortingOrder = i % 4;
    }

    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::Canvas>();
    canvasObject.AddComponent<engine::ui::RectTransform>();
    for (int i = 0; i < elements; ++i) {
        auto& object = canvasObject.CreateChild("Element" + std::to_string(i));
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchor({0, 0});
        rect.SizeDelta = {80, 40};
        // Eight to a row. The steps of 88 and 50 exceed the 80 by 40 size, so elements leave gaps
        // of 8 and 10 and never overlap; 200 of them make 25 rows.
        rect.AnchoredPosition = {static_cast<float>(10 + (i % 8) * 88), static_cast<float>(10 + (i / 8) * 50)};
        // Three of every five elements are images, so 200 give 120 images and 80 labels.
        if (i % 5 < 3) {
            auto& image = object.AddComponent<engine::ui::Image>();
            image.Color = {0.1F, 0.1F, 0.1F, 0.6F};
            image.FillAmount = i % 2 == 0 ? 1.0F : 0.5F;
        } else {
            auto& text = object.AddComponent<engine::ui::Text>();
            text.FontSize = 22;
            // Even labels carry a colour tag, so tag parsing is part of the frame; odd ones are
            // plain. Element 4 shows 28 in yellow, element 3 shows x3.
            text.SetText(i % 2 == 0 ? "<color=yellow>" + std::to_string(i * 7) + "</color>" : "x" + std::to_string(i));
        }
    }
}

void BM_FrameOfBoardAndInterface(benchmark::State& state) {
    engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(720, 1280));
    engine::scene::SceneManager scenes;
    BuildBoard(scenes, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    frontend::DrawSettings settings;
    // Not a folder a machine is expected to have, so the timing does not depend on which sprite
    // files are installed.
    settings.SpritesFolder = "/nonexistent-bench-sprites";
    frontend::FrameDrawer drawer(720, 1280, settings);
    drawer.Draw(scenes); // the first frame loads what later ones reuse
    for (auto _ : state) {
        drawer.Draw(scenes);
        const auto* picture = &drawer.GetSurface();
        benchmark::DoNotOptimize(picture);
    }
}
// Objects, interface elements; the parts alone show where the time goes.
BENCHMARK(BM_FrameOfBoardAndInterface)->Args({300, 200})->Args({300, 0})->Args({0, 200})->Unit(benchmark::kMillisecond);

} // namespace
