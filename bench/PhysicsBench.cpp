#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using namespace engine::physics;

// One fixed step over range(0) colliders spread over a board-sized field: a third of them on
// moving bodies, one in seven a trigger, boxes and balls mixed, a few contacts each step.
void BM_FixedStep(benchmark::State& state) {
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Field");
    PhysicsWorld world(scenes);
    std::uint32_t seed = 7;
    const auto next = [&seed](float range) {
        seed = seed * 1664525U + 1013904223U;
        return static_cast<float>(seed >> 8) / static_cast<float>(1U << 24) * range;
    };
    const auto count = static_cast<int>(state.range(0));
    // About as dense as a board of cells with units walking over it.
    const float side = 2.0F * static_cast<float>(count) / 10.0F;
    for (int i = 0; i < count; ++i) {
        auto& object = scene.CreateObject("Collider");
        object.GetTransform().SetPosition({next(side), 0, next(20.0F)});
        Collider* collider = nullptr;
        if (i % 2 == 0) {
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.SetRadius(0.5F);
            collider = &sphere;
        } else {
            collider = &object.AddComponent<BoxCollider>();
        }
        collider->SetTrigger(i % 7 == 0);
        if (i % 3 == 0) object.AddComponent<Rigidbody>().SetVelocity({next(2.0F) - 1.0F, 0, next(2.0F) - 1.0F});
    }
    // Back and forth, so the bodies never drift apart and every step meets about as many contacts.
    float step = 0.02F;
    for (auto _ : state) {
        world.Simulate(step);
        step = -step;
        benchmark::DoNotOptimize(world.ContactCount());
    }
    state.counters["contacts"] = world.ContactCount();
    Physics::Reset();
}
BENCHMARK(BM_FixedStep)->Arg(100)->Arg(1'000)->Unit(benchmark::kMicrosecond);

} // namespace
