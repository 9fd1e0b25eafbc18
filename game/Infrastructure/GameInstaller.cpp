/*
 * Carries a scene's ECS world from creation to teardown: it binds the basic services, makes the
 * world with four system groups over it, fills two of those groups and runs each group from its
 * own frame callback. A scene installer has to call BindScenePlumbing, CreateWorld and
 * SetupSystems in that order, because each step uses what an earlier one bound or made. All groups
 * share one SharedData object through a raw pointer, so teardown ends the groups before the bus
 * and the world.
 */
#include "Infrastructure/GameInstaller.h"

#include "Common/Audio/SoundsParentProvider.h"
#include "Common/Ecs/DrawGizmos/DrawGizmosFeature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Infrastructure/CameraProvider.h"
#include "Infrastructure/SystemFactory.h"
#include "UI/UIMainService.h"

#include "engine/scene/GizmoDrawer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"

#include <stdexcept>

namespace Infrastructure {

using Common::Ecs::Shared::SharedData;
using Common::Ecs::Shared::SharedDataProvider;

void GameInstaller::CreateWorld(engine::di::Container& container) {
    auto world = std::make_unique<engine::ecs::World>();
    _sharedData = CreateSharedData(std::move(world));
    // Resolve needs the provider that BindScenePlumbing bound, while the sound parent below is
    // optional.
    container.Resolve<SharedDataProvider>().SetSharedData(_sharedData);
    // From now on new sound objects belong to this scene.
    if (auto* soundsParents = container.TryResolve<Common::Audio::SoundsParentProvider>()) {
        soundsParents->Setup(_sharedData->SceneData != nullptr ? _sharedData->SceneData->SoundsParent() : nullptr);
    }

    auto& sceneWorld = *_sharedData->World;
    // The groups do not own this pointer; _sharedData keeps its target alive until OnDestroy has
    // reset them.
    SharedData* shared = _sharedData.get();
    _updateSystems = std::make_unique<engine::ecs::Systems>(sceneWorld, shared);
    _fixedUpdateSystems = std::make_unique<engine::ecs::Systems>(sceneWorld, shared);
    _lateUpdateSystems = std::make_unique<engine::ecs::Systems>(sceneWorld, shared);
    _onDrawGizmosSystems = std::make_unique<engine::ecs::Systems>(sceneWorld, shared);
}

void GameInstaller::BindScenePlumbing(engine::di::Container& container) {
    container.Bind<SharedDataProvider>();
    container.BindInterfaceTo<ISystemFactory, SystemFactory>();
    container.Bind<::UI::UIMainService>();
    container.Bind<CameraProvider>();
    container.BindInstance(
        std::make_unique<engine::scene::TemplateRegistry>(&container.Resolve<engine::scene::SceneManager>()));
    container.Bind<engine::scene::GizmoDrawer>();
}

void GameInstaller::SetupSystems(engine::di::Container& container) {
    using Common::Ecs::Features::ProxyFeature;
    if (!_sharedData) throw std::logic_error("The scene's systems were set up before its world was made");
    auto& factory = container.Resolve<ISystemFactory>();
    // The systems are made here, not in CreateWorld, so the services their constructors take must
    // be bound by now.
    ProxyFeature::Add(*_updateSystems, UpdateOrder(factory, *_sharedData->World));
    ProxyFeature::Add(*_onDrawGizmosSystems, *factory.CreateFeature<Common::Ecs::DrawGizmos::DrawGizmosFeature>());
    for (auto* group : {_updateSystems.get(), _fixedUpdateSystems.get(), _lateUpdateSystems.get(),
                        _onDrawGizmosSystems.get()}) {
        group->Inject();
    }
}

void GameInstaller::Initialize() {
    for (auto* group : {_updateSystems.get(), _fixedUpdateSystems.get(), _lateUpdateSystems.get(),
                        _onDrawGizmosSystems.get()}) {
        // A group is null when CreateWorld never ran, and the callbacks below make the same test.
        if (group) group->Init();
    }
}

void GameInstaller::Tick() {
    if (_updateSystems) _updateSystems->Run();
}

void GameInstaller::LateTick() {
    if (_lateUpdateSystems) _lateUpdateSystems->Run();
}

void GameInstaller::FixedTick() {
    if (_fixedUpdateSystems) _fixedUpdateSystems->Run();
}

void GameInstaller::DrawGizmos() {
    if (_onDrawGizmosSystems) _onDrawGizmosSystems->Run();
}

void GameInstaller::OnDestroy() {
    // The hook runs while the groups, the bus and the world still exist, so an override can still
    // use them.
    OnPreDestroy();
    // The loop walks the addresses of the owning pointers, so it can reset the members themselves
    // and a second call finds nothing to destroy.
    for (auto* group : {&_updateSystems, &_fixedUpdateSystems, &_lateUpdateSystems, &_onDrawGizmosSystems}) {
        if (*group) (*group)->Destroy();
        group->reset();
    }
    if (_sharedData) {
        if (_sharedData->EventsBus) _sharedData->EventsBus->Destroy();
        // Bus and world are released by hand, so they end here even if someone else still holds
        // the shared data.
        _sharedData->EventsBus.reset();
        if (_sharedData->World) _sharedData->World->Destroy();
        _sharedData->World.reset();
    }
    _sharedData.reset();
}

} // namespace Infrastructure
