/*
 * Registers the project's services with the container in groups and passes coroutines on to the
 * engine's routine runner. InstallBindings is the entry point and calls one helper per group.
 * Services that the container must also reach through their interfaces are bound with
 * BindInterfacesAndSelf; those asked for by their own type use plain Bind. Since callbacks follow
 * binding order, the sequence of lines inside a helper matters as much as the sequence of helpers.
 */
#include "Infrastructure/BootstrapInstaller.h"

#include "Common/Ads/ActivateInterstitialInsteadRewardedService.h"
#include "Common/Ads/AdsAnalyticsServices.h"
#include "Common/Ads/AdsPauseServices.h"
#include "Common/Ads/AdsService.h"
#include "Common/Ads/DisableAdsService.h"
#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Analytics/AnalyticsEventFactory.h"
#include "Common/Analytics/AnalyticsService.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Analytics/TimeFunnelService.h"
#include "Common/Audio/AudioService.h"
#include "Common/Audio/SoundsFactory.h"
#include "Common/Audio/SoundsParentProvider.h"
#include "Common/Maps/MapService.h"
#include "Common/Purchases/BuyPurchaseService.h"
#include "Common/Purchases/PurchaseRewardService.h"
#include "Common/Purchases/PurchaseService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Save/InitGameStateService.h"
#include "Common/Save/SaveService.h"
#include "Common/Save/SaveUpdaterService.h"
#include "Common/Times/DayChangeService.h"
#include "Core/Conditions/ConditionService.h"
#include "Core/Conditions/ProjectConditionService.h"
#include "Core/Levels/LevelUtils.h"
#include "Inventories/InventoryService.h"
#include "Rewards/RewardService.h"
#include "Infrastructure/LoadingLobbyService.h"
#include "Lobbies/Chests/ChestDayChangeService.h"
#include "Lobbies/Energies/EnergyDayChangeService.h"
#include "Common/Pauses/PauseService.h"
#include "Common/Pauses/PreventSleepService.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/BootstrapService.h"
#include "Infrastructure/ProjectServicesProvider.h"

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/AdMediation.h"
#include "engine/services/Payments.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/storage/Resources.h"

namespace Infrastructure {

// Moving a call here changes behaviour, not just layout: with saving first, InitGameStateService
// comes ahead of BootstrapService and of every other service with callbacks.
void BootstrapInstaller::InstallBindings(engine::di::Container& container) {
    BindSaveServices(container);
    BindInfrastructure(container);
    BindAssetManagement(container);
    BindCommonServices(container);
    BindAdsServices(container);
    BindPurchaseServices(container);
    BindAnalyticsServices(container);
    BindTimeServices(container);
    BindInventoryServices(container);
    BindAudioServices(container);
}

// InitGameStateService is the only one here bound with its interfaces; the other three are reached
// by their own type.
void BootstrapInstaller::BindSaveServices(engine::di::Container& container) {
    container.Bind<Common::Save::GameStateProvider>();
    container.BindInterfacesAndSelf<Common::Save::InitGameStateService>();
    container.Bind<Common::Save::SaveService>();
    container.Bind<Common::Save::SaveUpdaterService>();
}

// Binds this existing component instead of having the container make another, so whoever asks for
// ICoroutineRunner gets this object. That needs the instance, which is why this helper is not
// static like the others.
void BootstrapInstaller::BindInfrastructure(engine::di::Container& container) {
    container.BindInstanceInterfaces<ICoroutineRunner, engine::di::IInitializable>(*this);
}

// AssetProvider's constructor takes the engine's Resources, which this installer does not bind, so
// the container has to know it already.
void BootstrapInstaller::BindAssetManagement(engine::di::Container& container) { container.Bind<AssetProvider>(); }

// BootstrapService stands before the pause services and LoadingLobbyService, and keeps that place
// in the callbacks.
void BootstrapInstaller::BindCommonServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<BootstrapService>();
    container.BindInterfacesAndSelf<Common::Pauses::PreventSleepService>();
    container.BindInterfacesAndSelf<Common::Pauses::PauseService>();
    container.Bind<Common::Maps::MapService>();
    container.BindInterfacesAndSelf<LoadingLobbyService>();
}

// The pause and analytics services come after the rewarded and interstitial services, so within
// one pass the ads services get their callbacks first.
void BootstrapInstaller::BindAdsServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<Common::Ads::AdsService>();
    container.BindInterfacesAndSelf<Common::Ads::InterstitialAdsService>();
    container.BindInterfacesAndSelf<Common::Ads::RewardedAdsService>();
    container.BindInterfacesAndSelf<Common::Ads::ActivateInterstitialInsteadRewardedService>();
    container.Bind<Common::Ads::DisableAdsService>();
    container.BindInterfacesAndSelf<Common::Ads::RewardedAdsPauseService>();
    container.BindInterfacesAndSelf<Common::Ads::InterstitialAdsPauseService>();
    container.BindInterfacesAndSelf<Common::Ads::RewardedAdsAnalyticsService>();
    container.BindInterfacesAndSelf<Common::Ads::InterstitialAdsAnalyticsService>();
}

// PurchaseService goes before PurchaseRewardService for the same reason of order.
void BootstrapInstaller::BindPurchaseServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<Common::Purchases::PurchaseService>();
    container.Bind<Common::Purchases::BuyPurchaseService>();
    container.BindInterfacesAndSelf<Common::Purchases::PurchaseRewardService>();
}

// Bound after ads and purchases, so analytics callbacks follow theirs.
void BootstrapInstaller::BindAnalyticsServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<Common::Analytics::AnalyticsService>();
    container.Bind<Common::Analytics::AnalyticsEventFactory>();
    container.Bind<Common::Analytics::ProxyAnalyticsService>();
    container.BindInterfacesAndSelf<Common::Analytics::TimeFunnelService>();
}

// DayChangeService must stay first to get its callbacks ahead of the chest and energy day-change
// services.
void BootstrapInstaller::BindTimeServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<Common::Times::DayChangeService>();
    container.BindInterfacesAndSelf<Lobbies::Chests::ChestDayChangeService>();
    container.BindInterfacesAndSelf<Lobbies::Energies::EnergyDayChangeService>();
}

// Conditions and rewards each have two bindings. Asking for IConditionService gives
// ProjectConditionService, while ConditionService is reached by its own type; IRewardService and
// RewardService work the same way. Swapping the class behind an interface changes it for everyone
// who asks by that interface.
void BootstrapInstaller::BindInventoryServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<Inventories::InventoryService>();
    container.Bind<Core::Conditions::ConditionService>();
    container.BindInterfaceTo<Core::Conditions::IConditionService, Core::Conditions::ProjectConditionService>();
    container.Bind<Rewards::RewardService>();
    container.BindInterfaceTo<Rewards::IRewardService, Rewards::ProjectRewardService>();
}

// Also holds two bindings that are not about audio, ProjectServicesProvider and LevelUtils, which
// end the whole sequence.
void BootstrapInstaller::BindAudioServices(engine::di::Container& container) {
    container.BindInterfacesAndSelf<Common::Audio::AudioService>();
    container.BindInterfacesAndSelf<Common::Audio::SoundsFactory>();
    container.Bind<Common::Audio::SoundsParentProvider>();
    container.Bind<ProjectServicesProvider>();
    container.Bind<Core::Levels::LevelUtils>();
}

// Takes the routine by value and moves it on, so the runner owns it from here. The returned handle
// is what StopCoroutine expects.
engine::core::RoutineHandle BootstrapInstaller::StartCoroutine(engine::core::Routine routine) {
    return _routines.Start(std::move(routine));
}

// The handle must come from the same runner, as those returned by StartCoroutine do.
void BootstrapInstaller::StopCoroutine(engine::core::RoutineHandle handle) { _routines.Stop(handle); }

} // namespace Infrastructure
