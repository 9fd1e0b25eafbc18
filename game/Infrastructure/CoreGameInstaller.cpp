#include "Infrastructure/CoreGameInstaller.h"

#include "Common/Audio/AudioButtonService.h"
#include "Common/Ecs/NewTag.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/FlightItems/Services/FlightItemsService.h"
#include "Common/StateMachines/StateFactory.h"
#include "Infrastructure/CameraProvider.h"
#include "Infrastructure/SystemFactory.h"
#include "UI/UIMainService.h"

#include "Common/Ecs/Commons/CommonFeature.h"
#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/DrawGizmos/OnDrawGizmosSystem.h"
#include "Common/Ecs/Effects/EffectFeature.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Inputs/InputFeature.h"
#include "Common/Ecs/Inputs/InteractObjectService.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Common/Ecs/Physics/PhysicComponents.h"
#include "Common/Ecs/Shared/RegisterMapObjectsSystem.h"

#include "engine/ecs/DelHereSystem.h"
#include "engine/scene/GizmoDrawer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"

#include <memory>

namespace Infrastructure {

using namespace Common::Ecs::Shared;

void CoreGameInstaller::InstallBindings(engine::di::Container& container) {
    BindScenePlumbing(container);
    CreateWorld(container);
    // Input.
    container.BindInterfacesAndSelf<Common::Ecs::Inputs::PlayerInputProvider>();
    // Tile-puzzle board (the rest of the board joins this group).
    container.Bind<Common::Ecs::Inputs::InteractObjectService>();
    // Run interface (the run's windows and their services join this group).
    container.BindInterfacesAndSelf<Common::FlightItems::Services::FlightItemsService>();
    container.BindInterfacesAndSelf<Common::Audio::AudioButtonService>();
    SetupSystems(container);
    BindInstaller(container);
}

void CoreGameInstaller::BindScenePlumbing(engine::di::Container& container) {
    container.Bind<SharedDataProvider>();
    container.Bind<Common::StateMachines::StateFactory>();
    container.BindInterfaceTo<ISystemFactory, SystemFactory>();
    container.Bind<UI::UIMainService>();
    container.Bind<CameraProvider>();
    BindSceneObjectSupport(container);
}

std::shared_ptr<SharedData> CoreGameInstaller::CreateSharedData(std::unique_ptr<engine::ecs::World> world) {
    return MakeSharedData<CoreSharedData>(std::move(world), *_sceneData);
}

void CoreGameInstaller::SetupSystems(engine::di::Container& container) {
    using Common::Ecs::Features::ProxyFeature;
    auto& factory = container.Resolve<ISystemFactory>();
    auto& world = *_sharedData->World;
    auto& update = *_updateSystems;
    update.Add(std::make_shared<engine::ecs::DelHereSystem<Common::Ecs::NewTag>>(world));
    // [UI::UIInitSystem<CoreGame> goes here once the run's main window exists]
    update.Add(factory.Create<RegisterMapObjectsSystem>());
    ProxyFeature::Add(update, *factory.CreateFeature<Common::Ecs::Commons::CommonFeature>());
    ProxyFeature::Add(update, *factory.CreateFeature<Common::Ecs::Inputs::InputFeature>());
    // [the run's state machine, the auto battle, the board and the run's destroy step go here]
    ProxyFeature::Add(update, *factory.CreateFeature<Common::Ecs::Destroy::DestroyFeature>());
    // [the run's interface feature goes here]
    ProxyFeature::Add(update, *factory.CreateFeature<Common::Ecs::Effects::EffectFeature>());
    // [parallax and screen shake go here]
    // Contacts of the last physics steps have been seen by every feature of this pass.
    update.Add(std::make_shared<engine::ecs::DelHereSystem<Common::Ecs::Physics::PhysicTriggerData>>(world));
    update.Add(std::make_shared<engine::ecs::DelHereSystem<Common::Ecs::Physics::PhysicCollisionData>>(world));
    _onDrawGizmosSystems->Add(
        std::make_shared<Common::Ecs::DrawGizmos::OnDrawGizmosSystem>(container.Resolve<engine::scene::GizmoDrawer>()));
    InjectGroups();
}

} // namespace Infrastructure
