#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Common/Ecs/Shared/SharedData.h"

#include "engine/app/Installer.h"
#include "engine/di/Container.h"
#include "engine/ecs/Systems.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Infrastructure {

class ISystemFactory;

// Base of both scene installers: binds the scene's services, owns the scene's world and its four
// system groups, runs them from the container's frame callbacks and tears them down with the scene.
// A scene names its update order once, in UpdateOrder; the base builds every group from it.
class GameInstaller : public engine::scene::Component,
                      public engine::app::IInstaller,
                      public engine::di::IInitializable,
                      public engine::di::ITickable,
                      public engine::di::ILateTickable,
                      public engine::di::IFixedTickable {
public:
    void Initialize() override;
    void Tick() override;
    void LateTick() override;
    void FixedTick() override;
    // Runs the gizmo group; the window front end calls it when it draws debug shapes.
    void DrawGizmos();

    void OnDestroy() override;

    [[nodiscard]] engine::ecs::Systems* UpdateSystems() const { return _updateSystems.get(); }
    [[nodiscard]] engine::ecs::Systems* FixedUpdateSystems() const { return _fixedUpdateSystems.get(); }
    [[nodiscard]] engine::ecs::Systems* LateUpdateSystems() const { return _lateUpdateSystems.get(); }
    [[nodiscard]] engine::ecs::Systems* OnDrawGizmosSystems() const { return _onDrawGizmosSystems.get(); }
    [[nodiscard]] const std::shared_ptr<Common::Ecs::Shared::SharedData>& GetSharedData() const { return _sharedData; }

protected:
    // The services every play scene has: its shared data, system factory, window host, camera,
    // templates and debug-shape sink. Bound first, before the world exists.
    static void BindScenePlumbing(engine::di::Container& container);
    // Makes the world, its shared data and the four empty groups; publishes the shared data.
    void CreateWorld(engine::di::Container& container);
    // Fills the update group with UpdateOrder and the gizmo group with the debug shapes (the fixed
    // and late groups stay empty), then injects the worlds, pools and filters the systems declare.
    void SetupSystems(engine::di::Container& container);
    // Binds the installer itself last, so its tick runs after every scene service's; the binding
    // carries the scene installer's own type name.
    template <class TInstaller>
    static void BindInstaller(engine::di::Container& container, TInstaller& installer) {
        container.BindInstanceInterfaces<engine::di::IInitializable, engine::di::ITickable, engine::di::ILateTickable,
                                         engine::di::IFixedTickable>(installer);
    }

    // The scene's shared data of the given kind over the new world, with its event bus.
    template <class TSharedData>
    static std::shared_ptr<Common::Ecs::Shared::SharedData> MakeSharedData(std::unique_ptr<engine::ecs::World> world,
                                                                           Common::Ecs::Shared::SceneData& sceneData) {
        auto shared = std::make_shared<TSharedData>();
        shared->World = std::move(world);
        shared->SceneData = &sceneData;
        shared->EventsBus = std::make_unique<engine::ecs::EventsBus>(8, 8);
        return shared;
    }

    virtual std::shared_ptr<Common::Ecs::Shared::SharedData> CreateSharedData(
        std::unique_ptr<engine::ecs::World> world) = 0;
    // The scene's update group, in run order: each system made by Create<T>, each feature by
    // CreateFeature<T>, appended with ProxyFeature as a feature's own list is.
    virtual Common::Ecs::Features::Feature UpdateOrder(ISystemFactory& factory, engine::ecs::World& world) = 0;
    virtual void OnPreDestroy() {}

    std::unique_ptr<engine::ecs::Systems> _updateSystems;
    std::unique_ptr<engine::ecs::Systems> _fixedUpdateSystems;
    std::unique_ptr<engine::ecs::Systems> _lateUpdateSystems;
    std::unique_ptr<engine::ecs::Systems> _onDrawGizmosSystems;
    std::shared_ptr<Common::Ecs::Shared::SharedData> _sharedData;
};

} // namespace Infrastructure
