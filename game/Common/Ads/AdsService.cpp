/*
 * Starts the mediation service from the settings and keeps the single request that rewarded videos
 * and interstitials share. The mediation's start report is passed on as OnSDKInitialized, which is
 * the cue for the interstitial service to load. Settings are looked up on each use and may be
 * null, in which case keys and placements are empty and debug lines are dropped.
 */
#include "Common/Ads/AdsService.h"

#include "Common/Ads/AdsSettings.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/services/AdMediation.h"

namespace Common::Ads {

AdsService::AdsService(Infrastructure::AssetProvider& assetProvider, engine::services::IAdMediationService& mediation,
                       engine::app::Application& application)
    : _assetProvider(assetProvider), _mediation(mediation), _application(application) {}

void AdsService::Initialize() {
    // Connected before the mediation is started, so a report made during Initialize is not missed.
    _initialized = _mediation.OnInitialized.Connect([this](const engine::services::AdMediationConfiguration& config) {
        Debug(std::string("Kestrum Sdk initialised: ") + engine::services::ToString(config.ConsentDialogState));
        OnSDKInitialized.Emit();
    });
    const AdsSettings* settings = Settings();
    _mediation.SetTestDeviceAdvertisingIds(settings != nullptr ? settings->TestDevices : std::vector<std::string>{});
    _mediation.SetSdkKey(settings != nullptr ? settings->KestrumSDKKey : std::string());
    _mediation.Initialize();
}

// Clear acts on the shared record, so whoever still holds the old request sees it emptied,
// callbacks included. Read or run what is needed from it before calling this. Passing the record
// already in flight would empty it and keep it.
void AdsService::SetAdsData(AdsDataPtr adsData) {
    if (_adsData) _adsData->Clear();
    _adsData = std::move(adsData);
}

bool AdsService::IsEditor() const { return _application.IsEditor(); }

std::string AdsService::RewardedAdUnitId() const {
    const AdsSettings* settings = Settings();
    return settings != nullptr ? settings->Android_RewardedAdUnitId : std::string();
}

std::string AdsService::InterstitialAdUnitId() const {
    const AdsSettings* settings = Settings();
    return settings != nullptr ? settings->Android_InterstitialAdUnitId : std::string();
}

void AdsService::Debug(std::string_view line) const {
    const AdsSettings* settings = Settings();
    if (settings != nullptr && settings->IsAdsDebugging) engine::core::Log::Message(line);
}

const AdsSettings* AdsService::Settings() const { return _assetProvider.Settings().AdsSettings.Get().get(); }

} // namespace Common::Ads
