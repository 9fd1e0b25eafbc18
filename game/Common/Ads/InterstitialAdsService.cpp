/*
 * Runs an interstitial from loading to grant. Once the SDK is initialised it connects to the
 * mediation's events and loads; a failed load is retried after a delay, and a hidden or
 * undisplayable one is followed by a new load. The request itself sits in AdsService, shared with
 * rewarded videos, so callbacks and signals must run before SetAdsData empties it.
 */
#include "Common/Ads/InterstitialAdsService.h"

#include "Common/Ads/AdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Infrastructure/ICoroutineRunner.h"

#include "engine/services/AdMediation.h"

#include <stdexcept>

namespace Common::Ads {

using engine::services::AdErrorCode;

InterstitialAdsService::InterstitialAdsService(AdsService& adsService, Infrastructure::ICoroutineRunner& coroutineRunner)
    : _adsService(adsService), _coroutineRunner(coroutineRunner) {
    _sdkInitialized = _adsService.OnSDKInitialized.Connect([this] { OnSdkInitialized(); });
}

void InterstitialAdsService::OnSdkInitialized() {
    auto& events = _adsService.Mediation().Interstitial;
    // Drops connections from an earlier start, since otherwise each event would be handled twice.
    _callbacks.clear();
    _callbacks.emplace_back(events.OnLoaded.Connect([this](const std::string& placementId) {
        _adsService.Debug("Ombra SDK interstitial loaded id:" + placementId);
        _retryAttempt = 0;
    }));
    _callbacks.emplace_back(events.OnLoadFailed.Connect([this](const std::string&, AdErrorCode code) {
        // Counted before the delay is worked out: the first failure asks for the delay of attempt
        // 1, the second for attempt 2, and a successful load goes back to 0.
        ++_retryAttempt;
        _adsService.Debug(std::string("Interstitial failed to load with error code: ") +
                          engine::services::ToString(code));
        LoadAfterDelay();
    }));
    _callbacks.emplace_back(events.OnDisplayFailed.Connect([this](const std::string&, AdErrorCode code) {
        // Takes its own shared pointer, so the record survives whatever the handlers do. Without a
        // request only the reload happens.
        if (const auto inFlight = _adsService.InFlight()) {
            OnAdsFailedToDisplay.Emit(inFlight);
            if (inFlight->OnFailed) inFlight->OnFailed();
            _adsService.SetAdsData(nullptr);
        }
        _adsService.Debug(std::string("Interstitial failed to display with error code: ") +
                          engine::services::ToString(code));
        LoadInterstitial();
    }));
    _callbacks.emplace_back(events.OnHidden.Connect([this](const std::string&) {
        _adsService.Debug("OnInterstitialDismissedEvent");
        // After a display failure no request is left, so a hide that follows it grants nothing and
        // loads nothing.
        CompleteInterstitial();
    }));
    _callbacks.emplace_back(events.OnRevenuePaid.Connect([this](const std::string&) { _adsService.Debug("Interstitial revenue paid"); }));
    LoadInterstitial();
}

void InterstitialAdsService::ShowInterstitialIfPossible(const AdsDataPtr& c) {
    if (!c) throw std::invalid_argument("ShowInterstitialIfPossible: no request");
    _adsService.Debug("ShowInterstitialIfPossible");
    const bool ready =
        _adsService.IsEditor() || _adsService.Mediation().IsInterstitialReady(_adsService.InterstitialAdUnitId());
    // One request at a time across both kinds: a rewarded video in flight also refuses this one.
    if (!ready || _adsService.InFlight()) {
        // Runs before SetAdsData, which empties the record in flight; that may be c itself.
        if (c->OnFailed) c->OnFailed();
        _adsService.SetAdsData(nullptr);
        OnShowAdsNotReadyTooltip.Emit();
        return;
    }
    // Stored before the show, so a failure reported straight away finds its request.
    _adsService.SetAdsData(c);
    if (_adsService.IsEditor()) {
        OnFakeAdsActivated.Emit();
        return;
    }
    _adsService.Mediation().ShowInterstitial(_adsService.InterstitialAdUnitId());
    OnAdsActivated.Emit(c);
}

void InterstitialAdsService::CompleteInterstitial() {
    const AdsDataPtr inFlight = _adsService.InFlight();
    if (!inFlight) return;
    if (inFlight->OnSuccessfully) inFlight->OnSuccessfully();
    OnAdsCompleted.Emit(inFlight);
    _adsService.SetAdsData(nullptr);
    LoadInterstitial();
}

void InterstitialAdsService::LoadInterstitial() {
    _adsService.Debug("Interstitial start loading:" + _adsService.InterstitialAdUnitId());
    _adsService.Mediation().LoadInterstitial(_adsService.InterstitialAdUnitId());
}

void InterstitialAdsService::LoadAfterDelay() {
    // At most one retry is pending; a newer failure replaces the older wait.
    if (_retry) _coroutineRunner.StopCoroutine(*_retry);
    _retry = _coroutineRunner.StartCoroutine(LoadAfterDelayRoutine(RetryDelaySeconds(_retryAttempt)));
}

engine::core::Routine InterstitialAdsService::LoadAfterDelayRoutine(float seconds) {
    co_await engine::core::WaitForSecondsRealtime{seconds};
    // Forgotten before loading: if the load fails at once, LoadAfterDelay must not stop the
    // routine it is running in.
    _retry.reset();
    LoadInterstitial();
}

void InterstitialAdsService::Dispose() {
    // The waiting routine would resume on this object, so it is stopped first.
    if (_retry) _coroutineRunner.StopCoroutine(*_retry);
    _retry.reset();
    _callbacks.clear();
    _sdkInitialized.Disconnect();
}

} // namespace Common::Ads
