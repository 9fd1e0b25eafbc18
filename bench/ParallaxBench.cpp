// One frame of a shipped level's background scrolling (three rows of three segments), as the
// battle's run-in does every frame; the figure to watch is the time per segment.
#include "Core/Parallaxes/MonoParallax.h"
#include "Core/Parallaxes/ParallaxTemplates.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ParallaxUpdateView(benchmark::State& state) {
    engine::scene::SceneManager scenes;
    auto& scene = scenes.CreateScene("Bench");
    scenes.SetActiveScene(scene);
    engine::scene::TemplateRegistry templates(&scenes);
    Core::Parallaxes::RegisterParallaxTemplates(templates);
    auto& point = scene.CreateObject("SpawnParallaxPoint");
    auto& object = templates.Instantiate(Core::Parallaxes::ForestParallax, &point.GetTransform());
    auto& background = *object.GetComponent<Core::Parallaxes::MonoParallax>();
    int segments = 0;
    for (const auto& layer : background.Layers) segments += static_cast<int>(layer->ParallaxObjects.size());
    for (auto _ : state) {
        // Fast enough that every segment wraps every few frames.
        background.UpdateView(300, 1.0F / 60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * segments);
    state.counters["time_per_segment"] = benchmark::Counter(
        static_cast<double>(state.iterations() * segments),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ParallaxUpdateView);

} // namespace
