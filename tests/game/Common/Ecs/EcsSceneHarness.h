/*
 * Gives view-layer tests a ready environment: the constructor builds the scene, world and
 * container, features or systems are then added, and each Pass plays one frame. Run order is the
 * order of the Add calls, and all of them belong before the first Pass, because the update group
 * is initialised once, at that point.
 */
#pragma once
// A scene, its world and one update group wired the way the scene installers wire them, for the
// tests of the view layer.
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedData.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/core/Time.h"
#include "engine/di/Container.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/scene/GizmoDrawer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"

#include <memory>

namespace testing_view {

class EcsSceneHarness {
public:
    EcsSceneHarness() : scene(scenes.CreateScene("Test")) {
        scenes.SetActiveScene(scene);
        // Game time is global state, so it is reset here and again in the destructor to keep one
        // test's clock out of the next.
        engine::core::Time::Reset();
        auto shared = std::make_shared<Common::Ecs::Shared::CoreSharedData>();
        shared->World = std::make_unique<engine::ecs::World>();
        world = shared->World.get();
        // Instances are bound before the factory creates any system, so that systems can be given
        // them as dependencies.
        container.BindInstance(scenes);
        container.BindInstance(templates);
        container.BindInstance(gizmos);
        container.Bind<Common::Ecs::Shared::SharedDataProvider>();
        container.BindInterfaceTo<Infrastructure::ISystemFactory, Infrastructure::SystemFactory>();
        container.Resolve<Common::Ecs::Shared::SharedDataProvider>().SetSharedData(shared);
        _shared = std::move(shared);
        systems = std::make_unique<engine::ecs::Systems>(*world);
    }
    ~EcsSceneHarness() {
        // Runs in the destructor body, while the world and the scene members still exist for
        // systems that use them during teardown.
        systems->Destroy();
        engine::core::Time::Reset();
    }
    EcsSceneHarness(const EcsSceneHarness&) = delete;
    EcsSceneHarness& operator=(const EcsSceneHarness&) = delete;

    Infrastructure::ISystemFactory& Factory() { return container.Resolve<Infrastructure::ISystemFactory>(); }

    template <class TFeature>
    EcsSceneHarness& AddFeature() {
        // Only the feature's systems are passed on to the update group; returning the harness lets
        // calls be chained in run order.
        Common::Ecs::Features::ProxyFeature::Add(*systems, *Factory().CreateFeature<TFeature>());
        return *this;
    }
    template <class TSystem>
    std::shared_ptr<TSystem> AddSystem() {
        auto system = Factory().Create<TSystem>();
        systems->Add(system);
        return system;
    }

    // One pass of dt seconds of game time at the current time scale, then the scene's frame end.
    void Pass(float dt = 0.1F) {
        if (!_inited) systems->Init();
        _inited = true;
        // Time is advanced first so that systems read this frame's step. The frame end comes last,
        // which is when objects destroyed during the pass go away.
        engine::core::Time::BeginFrame(dt);
        systems->Run();
        scenes.EndFrame();
    }

    // Declared first because scene and templates below are initialised from it.
    engine::scene::SceneManager scenes;
    engine::scene::Scene& scene;
    engine::scene::TemplateRegistry templates{&scenes};
    engine::scene::GizmoDrawer gizmos;
    engine::di::Container container;
    engine::ecs::World* world = nullptr;
    std::unique_ptr<engine::ecs::Systems> systems;

private:
    std::shared_ptr<Common::Ecs::Shared::SharedData> _shared;
    bool _inited = false;
};

} // namespace testing_view
