// One frame of 100 live flying texts over the battle: each follows its world path through the main
// camera and fades. The figure to watch is the time per frame (target: under 50 us).
#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/Shared/SharedData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/UI/FlyTexts/UIFlyItem.h"
#include "Infrastructure/CameraProvider.h"

#include "engine/core/RoutineRunner.h"
#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds a small scene with a camera, a canvas and a container, fills the canvas with flying
// texts, then times frames over them. Each text finds the camera and the routine runner through
// the container, so the shared data is set before the first text is made. A timed frame only
// advances the clock and ticks the routines, which is what moves the texts. Creation and unloading
// stay outside the timed loop.
constexpr int Texts = 100;

void BM_FlyTextsFrame(benchmark::State& state) {
    engine::scene::ScreenInfo::SetCurrent(engine::scene::ScreenInfo::FullScreen(720, 1280));
    engine::core::Time::Reset();
    // Declared before the scene manager and the container, so it is destroyed after both; the
    // container only refers to it.
    engine::core::RoutineRunner routines;
    engine::scene::SceneManager scenes;
    auto& scene = scenes.CreateScene("Bench");
    scenes.SetActiveScene(scene);
    scene.Awake();
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::scene::Camera>();
    auto& sceneData = scene.CreateObject("SceneData").AddComponent<Common::Ecs::Shared::CoreSceneData>();
    sceneData.SetMainCamera(&camera);
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    canvas.AddComponent<engine::ui::RectTransform>().Stretch();
    engine::di::Container container;
    container.Bind<Common::Ecs::Shared::SharedDataProvider>();
    container.Bind<Infrastructure::CameraProvider>();
    container.BindInstance<engine::core::RoutineRunner>(routines);
    auto shared = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
    shared->SceneData = &sceneData;
    container.Resolve<Common::Ecs::Shared::SharedDataProvider>().SetSharedData(shared);

    // As the shipped texts, but living for the whole run and fading from the start, so every
    // frame moves and fades all of them.
    UIFlyItemSettings settings;
    // At 1/60 s a frame this is 60 million frames, far more than a run makes, so no text ends and
    // leaves later frames cheaper.
    settings.LifeTime = 1e6F;
    settings.Randomize = true;
    // The two paths mirror each other in x and rise by the same 1.5.
    settings.DeltaPosition = {-0.3F, 1.5F, 0};
    settings.DeltaPositionAlt = {0.3F, 1.5F, 0};
    for (int i = 0; i < Texts; ++i) {
        auto& object = canvas.CreateChild("Text");
        object.AddComponent<engine::ui::RectTransform>();
        auto& group = object.AddComponent<engine::ui::CanvasGroup>();
        auto& text = object.AddComponent<engine::ui::Text>();
        auto& item = object.AddComponent<UIFlyItem>();
        item.Setup(settings, &text, &group);
        item.Construct(container);
        // Spreads the texts over a 10 by 10 grid with x and y from -5 to 4: text 37 starts at (2,
        // -2).
        item.SetContent({static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5, 0}, "-12");
    }
    for (auto _ : state) {
        // The clock moves first, so the routines ticked next see this frame's time step.
        engine::core::Time::BeginFrame(1.0F / 60);
        routines.Tick();
        benchmark::ClobberMemory();
    }
    // Counts texts and not frames: 1,000 iterations report 100,000 items.
    state.SetItemsProcessed(state.iterations() * Texts);
    scene.Unload();
    engine::core::Time::Reset();
}
BENCHMARK(BM_FlyTextsFrame)->Unit(benchmark::kMicrosecond);

} // namespace
