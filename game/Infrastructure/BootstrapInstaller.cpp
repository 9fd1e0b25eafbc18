#include "Infrastructure/BootstrapInstaller.h"

#include "Common/Maps/MapService.h"
#include "Common/Pauses/PauseService.h"
#include "Common/Pauses/PreventSleepService.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/BootstrapService.h"

namespace Infrastructure {

void BootstrapInstaller::InstallBindings(engine::di::Container& container) {
    BindInfrastructure(container);
    BindAssetManagement(container);
    BindCommonServices(container);
}

void BootstrapInstaller::BindInfrastructure(engine::di::Container& container) {
    container.BindInstanceInterfaces<ICoroutineRunner, engine::di::IInitializable>(*this);
}

void BootstrapInstaller::BindAssetManagement(engine::di::Container& container) { container.Bind<AssetProvider>(); }

void BootstrapInstaller::BindCommonServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<BootstrapService>();
    container.BindInterfacesAndSelf<Common::Pauses::PreventSleepService>();
    container.BindInterfacesAndSelf<Common::Pauses::PauseService>();
    container.Bind<Common::Maps::MapService>();
}

engine::core::RoutineHandle BootstrapInstaller::StartCoroutine(engine::core::Routine routine) {
    return _routines.Start(std::move(routine));
}

void BootstrapInstaller::StopCoroutine(engine::core::RoutineHandle handle) { _routines.Stop(handle); }

} // namespace Infrastructure
