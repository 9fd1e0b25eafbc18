#include "Infrastructure/BootstrapInstaller.h"

#include "Common/Audio/AudioService.h"
#include "Common/Audio/SoundsFactory.h"
#include "Common/Audio/SoundsParentProvider.h"
#include "Common/Maps/MapService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/InitGameStateService.h"
#include "Common/Save/SaveService.h"
#include "Common/Save/SaveUpdaterService.h"
#include "Common/Times/DayChangeService.h"
#include "Inventories/InventoryService.h"
#include "Infrastructure/LoadingLobbyService.h"
#include "Lobbies/Chests/ChestDayChangeService.h"
#include "Lobbies/Energies/EnergyDayChangeService.h"
#include "Common/Pauses/PauseService.h"
#include "Common/Pauses/PreventSleepService.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/BootstrapService.h"
#include "Infrastructure/ProjectServicesProvider.h"

namespace Infrastructure {

void BootstrapInstaller::InstallBindings(engine::di::Container& container) {
    BindSaveServices(container);
    BindInfrastructure(container);
    BindAssetManagement(container);
    BindCommonServices(container);
    BindTimeServices(container);
    BindInventoryServices(container);
    BindAudioServices(container);
}

void BootstrapInstaller::BindSaveServices(engine::di::Container& container) {
    container.Bind<Common::Save::GameStateProvider>();
    container.BindInterfacesAndSelf<Common::Save::InitGameStateService>();
    container.Bind<Common::Save::SaveService>();
    container.Bind<Common::Save::SaveUpdaterService>();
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
    container.BindInterfacesAndSelf<LoadingLobbyService>();
}

void BootstrapInstaller::BindTimeServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<Common::Times::DayChangeService>();
    container.BindInterfacesAndSelf<Lobbies::Chests::ChestDayChangeService>();
    container.BindInterfacesAndSelf<Lobbies::Energies::EnergyDayChangeService>();
}

void BootstrapInstaller::BindInventoryServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<Inventories::InventoryService>();
}

void BootstrapInstaller::BindAudioServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<Common::Audio::AudioService>();
    container.BindInterfacesAndSelf<Common::Audio::SoundsFactory>();
    container.Bind<Common::Audio::SoundsParentProvider>();
    container.Bind<ProjectServicesProvider>();
}

engine::core::RoutineHandle BootstrapInstaller::StartCoroutine(engine::core::Routine routine) {
    return _routines.Start(std::move(routine));
}

void BootstrapInstaller::StopCoroutine(engine::core::RoutineHandle handle) { _routines.Stop(handle); }

} // namespace Infrastructure
