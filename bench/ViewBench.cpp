// The view layer's per-pass costs: the destroy pipeline over parented entities with scene
// objects, and the common feature over timers and movements. Counters report time per entity.
#include "Common/Ecs/Commons/CommonComponents.h"
#include "Common/Ecs/Commons/CommonFeature.h"
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/Destroy/EcsParentFactory.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Movements/MovementFeature.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;

// Measures two groups of entity systems at a fixed size of 10,000 entities. SceneRig gives each
// benchmark its own scene, container and world, and installs the one feature to be timed. The
// destroy benchmark has to rebuild its entities in every iteration, as a pass uses them up, and
// pauses the clock meanwhile; the common feature benchmark creates its entities once and steps the
// same ones frame by frame.
constexpr int Entities = 10000;
// A board-like shape: a field with its cells.
constexpr int ChildrenPerParent = 9;

// Member order matters: the scene reference is taken from the manager declared above it, and the
// systems come last so that they are released before the world they run on, which the shared data
// owns.
struct SceneRig {
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene = scenes.CreateScene("Bench");
    engine::di::Container container;
    std::shared_ptr<Common::Ecs::Shared::SharedData> shared = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
    engine::ecs::World* world = nullptr;
    std::unique_ptr<engine::ecs::Systems> systems;

    SceneRig() {
        scenes.SetActiveScene(scene);
        shared->World = std::make_unique<engine::ecs::World>();
        world = shared->World.get();
        container.BindInstance(scenes);
        container.Bind<Common::Ecs::Shared::SharedDataProvider>();
        container.BindInterfaceTo<Infrastructure::ISystemFactory, Infrastructure::SystemFactory>();
        // The shared data already holds its world here, and it is handed over before Add creates a
        // feature, so features resolved through the container can find both.
        container.Resolve<Common::Ecs::Shared::SharedDataProvider>().SetSharedData(shared);
        systems = std::make_unique<engine::ecs::Systems>(*world);
    }
    // Runs before any member is released, so the systems shut down with the world and scenes still
    // present.
    ~SceneRig() { systems->Destroy(); }

    template <class TFeature>
    void Add() {
        auto& factory = container.Resolve<Infrastructure::ISystemFactory>();
        Common::Ecs::Features::ProxyFeature::Add(*systems, *factory.CreateFeature<TFeature>());
        // Init covers the whole system list, so call Add once per rig.
        systems->Init();
    }

    engine::ecs::Entity Register(engine::scene::SceneObject& object) {
        EcsFactory::RegisterInEcs(object, *world);
        return object.GetComponent<Common::Ecs::EntityEcsComponent>()->EcsEntity();
    }
};

// state.range(0): 1 includes the scene's end-of-frame removal of the objects, 0 times the
// pipeline's systems alone.
void BM_DestroyParentedEntitiesWithTheirObjects(benchmark::State& state) {
    const bool withFrameEnd = state.range(0) != 0;
    SceneRig rig;
    rig.Add<Common::Ecs::Destroy::DestroyFeature>();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::ecs::Entity> parents;
        // 10,000 / (9 + 1) gives 1,000 fields with 9 cells each, so parents and children together
        // make up the 10,000 the counter divides by.
        for (int p = 0; p < Entities / (ChildrenPerParent + 1); ++p) {
            auto& field = rig.scene.CreateObject("Field");
            const auto parent = rig.Register(field);
            const PackedEntityPtr packedParent = EcsFactory::GetPackedEntity(parent, *rig.world);
            for (int c = 0; c < ChildrenPerParent; ++c) {
                auto& cell = field.CreateChild("Cell");
                Common::Ecs::Destroy::EcsParentFactory::SetParent(EcsFactory::GetPackedEntity(rig.Register(cell), *rig.world),
                                                                  packedParent);
            }
            parents.push_back(parent);
        }
        // Only the fields are marked; the cells are left for the pipeline to reach through their
        // parent links.
        for (const auto parent : parents) EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(parent, *rig.world);
        state.ResumeTiming();

        rig.systems->Run();
        // The frame end runs in both modes, so removed objects do not pile up across iterations;
        // with argument 0 it is just left out of the time.
        if (!withFrameEnd) state.PauseTiming();
        rig.scenes.EndFrame();
        if (!withFrameEnd) state.ResumeTiming();
    }
    // The inverted rate gives time divided by iterations and entities: a pass of 5 ms shows as 500
    // ns.
    state.counters["per_entity"] =
        benchmark::Counter(Entities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DestroyParentedEntitiesWithTheirObjects)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CommonFeatureOverTimersAndMovements(benchmark::State& state) {
    SceneRig rig;
    rig.Add<Common::Ecs::Commons::CommonFeature>();
    for (int i = 0; i < Entities; ++i) {
        const auto entity = rig.Register(rig.scene.CreateObject("Effect"));
        // Long enough never to end while measured.
        EcsFactory::GetOrCreate<Common::Ecs::Commons::Timer>(entity, *rig.world).Value = 1e9F;
        EcsFactory::GetOrCreate<Common::Ecs::Commons::LifeTime>(entity, *rig.world).Value = 1e9F;
        auto& movement = EcsFactory::GetOrCreate<Common::Movements::LinearMovement>(entity, *rig.world);
        movement.EndPosition = glm::vec3(static_cast<float>(i), 0, 1);
        movement.MaxTime = 1e9F;
    }
    // The clock is static and shared by the whole process, so it is reset before the measured
    // frames.
    engine::core::Time::Reset();
    for (auto _ : state) {
        engine::core::Time::BeginFrame(1.0F / 60);
        rig.systems->Run();
    }
    state.counters["per_entity"] =
        benchmark::Counter(Entities, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CommonFeatureOverTimersAndMovements)->Unit(benchmark::kMillisecond);

} // namespace
