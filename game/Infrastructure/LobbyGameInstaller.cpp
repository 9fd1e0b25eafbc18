#include "Infrastructure/LobbyGameInstaller.h"

#include "Common/Ecs/NewTag.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/FlightItems/Services/FlightItemsService.h"
#include "Infrastructure/CameraProvider.h"
#include "Infrastructure/SystemFactory.h"
#include "UI/Tooltips/TooltipsHudService.h"
#include "UI/UIMainService.h"

#include "Common/Ecs/Commons/CommonFeature.h"
#include "Common/Ecs/Destroy/DestroyFeature.h"
#include "Common/Ecs/DrawGizmos/OnDrawGizmosSystem.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/RegisterMapObjectsSystem.h"

#include "engine/ecs/DelHereSystem.h"
#include "engine/scene/GizmoDrawer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateRegistry.h"

#include <memory>

namespace Infrastructure {

using namespace Common::Ecs::Shared;

void LobbyGameInstaller::InstallBindings(engine::di::Container& container) {
    BindScenePlumbing(container);
    CreateWorld(container);
    // Interface (the lobby's windows and their services join this group).
    container.BindInterfacesAndSelf<Common::FlightItems::Services::FlightItemsService>();
    // Tooltips (the ads-not-ready tooltip joins them with the ads).
    container.Bind<UI::Tooltips::TooltipsHudService>();
    SetupSystems(container);
    BindInstaller(container);
}

void LobbyGameInstaller::BindScenePlumbing(engine::di::Container& container) {
    container.Bind<SharedDataProvider>();
    container.BindInterfaceTo<ISystemFactory, SystemFactory>();
    container.Bind<UI::UIMainService>();
    container.Bind<CameraProvider>();
    BindSceneObjectSupport(container);
}

std::shared_ptr<SharedData> LobbyGameInstaller::CreateSharedData(std::unique_ptr<engine::ecs::World> world) {
    return MakeSharedData<LobbySharedData>(std::move(world), *_sceneData);
}

void LobbyGameInstaller::SetupSystems(engine::di::Container& container) {
    using Common::Ecs::Features::ProxyFeature;
    auto& factory = container.Resolve<ISystemFactory>();
    auto& world = *_sharedData->World;
    auto& update = *_updateSystems;
    update.Add(std::make_shared<engine::ecs::DelHereSystem<Common::Ecs::NewTag>>(world));
    // [UI::UIInitSystem<UILobby> goes here once the lobby's main window exists]
    update.Add(factory.Create<RegisterMapObjectsSystem>());
    ProxyFeature::Add(update, *factory.CreateFeature<Common::Ecs::Commons::CommonFeature>());
    ProxyFeature::Add(update, *factory.CreateFeature<Common::Ecs::Destroy::DestroyFeature>());
    // [the lobby's interface feature and parallax go here]
    _onDrawGizmosSystems->Add(factory.Create<Common::Ecs::DrawGizmos::OnDrawGizmosSystem>());
    InjectGroups();
}

} // namespace Infrastructure
