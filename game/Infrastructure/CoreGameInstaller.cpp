#include "Infrastructure/CoreGameInstaller.h"

#include "Common/Ecs/NewTag.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/StateMachines/StateFactory.h"
#include "Infrastructure/CameraProvider.h"
#include "Infrastructure/SystemFactory.h"

#include "engine/ecs/DelHereSystem.h"

namespace Infrastructure {

using namespace Common::Ecs::Shared;

void CoreGameInstaller::InstallBindings(engine::di::Container& container) {
    BindScenePlumbing(container);
    CreateWorld(container);
    SetupSystems(container);
    BindInstaller(container);
}

void CoreGameInstaller::BindScenePlumbing(engine::di::Container& container) {
    container.Bind<SharedDataProvider>();
    container.Bind<Common::StateMachines::StateFactory>();
    container.BindInterfaceTo<ISystemFactory, SystemFactory>();
    container.Bind<CameraProvider>();
}

std::shared_ptr<SharedData> CoreGameInstaller::CreateSharedData(std::unique_ptr<engine::ecs::World> world) {
    return MakeSharedData<CoreSharedData>(std::move(world), *_sceneData);
}

void CoreGameInstaller::SetupSystems(engine::di::Container& container) {
    [[maybe_unused]] auto& factory = container.Resolve<ISystemFactory>();
    auto& world = *_sharedData->World;
    _updateSystems->Add(std::make_shared<engine::ecs::DelHereSystem<Common::Ecs::NewTag>>(world));
    InjectGroups();
}

} // namespace Infrastructure
