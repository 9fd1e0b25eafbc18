// One frame of the tween step with 200 live tweens on interface elements and 50 objects moving
// (flying icons). Target: under 50 microseconds a frame.
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Measures the steady cost of one tick over a fixed mix of scale, rotation, float and move tweens.
// The tweens are created once before the loop and all repeat without end, so the measured ticks
// work on the same set.
void TweenFrame(benchmark::State& state) {
    engine::scene::Scene scene("Bench");
    scene.Awake();
    engine::tween::TweenManager tweens;
    for (int i = 0; i < 200; ++i) {
        auto& transform = scene.CreateObject("Element" + std::to_string(i)).GetTransform();
        // Indices 0 to 199 split into 67 scale, 67 rotation and 66 float tweens.
        switch (i % 3) {
        case 0:
            tweens.Scale(transform, 1.2F, 0.5F).SetLoops(engine::tween::Tween::InfiniteLoops, engine::tween::LoopType::Yoyo);
            break;
        case 1:
            tweens.RotateLocal(transform, {0, 0, 90}, 1).SetLoops(engine::tween::Tween::InfiniteLoops);
            break;
        default: {
            float alpha = 1;
            tweens.Float(1, 0, 0.7F, [alpha](float v) mutable { alpha = v; }, &transform)
                .SetLoops(engine::tween::Tween::InfiniteLoops, engine::tween::LoopType::Yoyo)
                .SetUnscaledTime();
        }
        }
    }
    for (int i = 0; i < 50; ++i) {
        auto& icon = scene.CreateObject("Icon" + std::to_string(i)).GetTransform();
        tweens.Move(icon, {static_cast<float>(i), 100, 0}, 3).SetLoops(engine::tween::Tween::InfiniteLoops);
    }
    for (auto _ : state) {
        tweens.Tick(1.0F / 60, 1.0F / 60);
        benchmark::DoNotOptimize(tweens.ActiveCount());
    }
    // Shows the count left after the last tick: 250 means no tween ended and the load stayed
    // constant.
    state.counters["tweens"] = static_cast<double>(tweens.ActiveCount());
}
BENCHMARK(TweenFrame)->Unit(benchmark::kMicrosecond);

} // namespace
