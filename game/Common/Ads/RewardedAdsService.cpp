/*
 * Runs rewarded videos from request to grant, with the one in-flight request held by AdsService as
 * the shared state. Once the SDK reports ready, the mediation callbacks are connected and the
 * first load is asked for. ShowRewardedIfPossible puts a request in flight, the reward callback
 * runs its grant, and the hide callback empties the slot and loads again, so the reward has to
 * arrive before the hide. A refused or failed request is copied and offered to the
 * OnTryInterstitial listeners instead.
 */
#include "Common/Ads/RewardedAdsService.h"

#include "Common/Ads/AdsService.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Infrastructure/ICoroutineRunner.h"

#include "engine/services/AdMediation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Common::Ads {

using engine::services::AdErrorCode;

// The attempt is held to 0..6, so the wait runs from 1 to 64 seconds: attempt 1 gives 2, attempt 3
// gives 8, attempt 9 still gives 64.
float RetryDelaySeconds(int retryAttempt) {
    return static_cast<float>(std::pow(2.0, std::min(6, std::max(0, retryAttempt))));
}

RewardedAdsService::RewardedAdsService(AdsService& adsService, Infrastructure::ICoroutineRunner& coroutineRunner,
                                       Analytics::ProxyAnalyticsService& proxyAnalyticsService)
    : _adsService(adsService), _coroutineRunner(coroutineRunner), _proxyAnalyticsService(proxyAnalyticsService) {
    _sdkInitialized = _adsService.OnSDKInitialized.Connect([this] { OnSdkInitialized(); });
}

void RewardedAdsService::OnSdkInitialized() {
    auto& events = _adsService.Mediation().Rewarded;
    auto& mediation = _adsService.Mediation();
    // Dropping the earlier connections first keeps a repeated SDK signal from connecting the
    // handlers twice.
    _callbacks.clear();
    _callbacks.emplace_back(events.OnLoaded.Connect([this](const std::string& placementId) {
        _adsService.Debug("Ombra SDK rewarded loaded id:" + placementId);
        _retryAttempt = 0;
    }));
    _callbacks.emplace_back(events.OnLoadFailed.Connect([this](const std::string&, AdErrorCode code) {
        // Counted before LoadAfterDelay reads it: the first failure after a successful load waits
        // 2 seconds, the second 4.
        ++_retryAttempt;
        // Only a rewarded request is refused here: a fallback interstitial in flight keeps its grant.
        const auto& inFlight = _adsService.InFlight();
        if (inFlight && inFlight->AdsType == AdsType::Rewarded) ReactOnActivationFailed(inFlight);
        _adsService.Debug(std::string("Ombra SDK rewarded failed error code:") + engine::services::ToString(code));
        LoadAfterDelay();
    }));
    _callbacks.emplace_back(events.OnDisplayFailed.Connect([this](const std::string&, AdErrorCode code) {
        _adsService.Debug(std::string("Rewarded ad failed to display with error code: ") +
                          engine::services::ToString(code));
        // Held by value because ReactOnActivationFailed empties the slot. The display-failure
        // listeners run first, while the request is still in flight.
        if (const auto inFlight = _adsService.InFlight()) {
            OnAdsFailedToDisplay.Emit(inFlight);
            ReactOnActivationFailed(inFlight);
        }
        // A display failure is no load failure: the next load starts at once and the attempt count
        // stays as it is.
        LoadRewardedAd();
    }));
    _callbacks.emplace_back(events.OnDisplayed.Connect([this](const std::string&) { _adsService.Debug("Rewarded ad displayed"); }));
    _callbacks.emplace_back(events.OnClicked.Connect([this](const std::string&) { _adsService.Debug("Rewarded ad clicked"); }));
    _callbacks.emplace_back(events.OnHidden.Connect([this](const std::string&) {
        _adsService.Debug("OnRewardedAdDismissedEvent");
        DismissedRewardedVideo();
    }));
    _callbacks.emplace_back(mediation.OnRewardReceived.Connect([this](const std::string&) {
        _adsService.Debug("Rewarded ad received reward");
        CompleteRewardedVideo();
    }));
    _callbacks.emplace_back(events.OnRevenuePaid.Connect([this](const std::string&) { _adsService.Debug("Rewarded ad revenue paid"); }));
    LoadRewardedAd();
}

void RewardedAdsService::ShowRewardedIfPossible(const AdsDataPtr& r) {
    if (!r) throw std::invalid_argument("ShowRewardedIfPossible: no request");
    _adsService.Debug("ShowRewardedIfPossible");
    // Sent before the readiness check, so refused attempts are reported too.
    _proxyAnalyticsService.TryShowRewardShow(r->Source, r->ItemId);
    const bool ready = _adsService.IsEditor() || _adsService.Mediation().IsRewardedAdReady(_adsService.RewardedAdUnitId());
    if (!ready || _adsService.InFlight()) {
        ReactOnActivationFailed(r);
        return;
    }
    // Set before the show call, because the reward, hide and display-failure handlers find the
    // request through InFlight and skip it when the slot is empty.
    _adsService.SetAdsData(r);
    // The editor asks the mediation for no video; the request stays in flight, to be finished
    // through CompleteRewardedVideo and DismissedRewardedVideo.
    if (_adsService.IsEditor()) {
        OnFakeAdsActivated.Emit();
        return;
    }
    _adsService.Debug("ShowRewardedVideo for source = " + r->Source);
    _adsService.Mediation().ShowRewardedAd(_adsService.RewardedAdUnitId());
    OnAdsActivated.Emit(r);
}

void RewardedAdsService::ReactOnActivationFailed(const AdsDataPtr& r) {
    // Taken before the emptying below, so the grant travels on into the fallback.
    const AdsDataPtr copy = r->Copy();
    OnAdsActivationFailed.Emit(r);
    // Emptied before the fallback is offered; the other way round, a request that a listener puts
    // in flight would be wiped.
    _adsService.SetAdsData(nullptr);
    OnTryInterstitial.Emit(copy);
}

void RewardedAdsService::CompleteRewardedVideo() {
    const AdsDataPtr inFlight = _adsService.InFlight();
    if (!inFlight) return;
    // The grant runs before the listeners are told, and Clear comes last so that they receive the
    // request as it was.
    if (inFlight->OnSuccessfully) inFlight->OnSuccessfully();
    OnAdsCompleted.Emit(inFlight);
    inFlight->Clear();
}

// Hiding does not run the grant, so a video closed without a reward ends here with OnSuccessfully
// uncalled.
void RewardedAdsService::DismissedRewardedVideo() {
    const AdsDataPtr inFlight = _adsService.InFlight();
    if (!inFlight) return;
    LoadRewardedAd();
    OnAdsDismissed.Emit(inFlight);
    inFlight->Clear();
    _adsService.SetAdsData(nullptr);
}

void RewardedAdsService::LoadRewardedAd() {
    _adsService.Debug("LoadRewardedAd");
    _adsService.Mediation().LoadRewardedAd(_adsService.RewardedAdUnitId());
}

void RewardedAdsService::LoadAfterDelay() {
    // One retry waits at a time: a newer failure replaces the pending wait with one based on the
    // current count.
    if (_retry) _coroutineRunner.StopCoroutine(*_retry);
    _retry = _coroutineRunner.StartCoroutine(LoadAfterDelayRoutine(RetryDelaySeconds(_retryAttempt)));
}

engine::core::Routine RewardedAdsService::LoadAfterDelayRoutine(float seconds) {
    co_await engine::core::WaitForSecondsRealtime{seconds};
    // The handle is forgotten before loading, so a failure reported during the load cannot make
    // LoadAfterDelay stop the routine that is still running.
    _retry.reset();
    LoadRewardedAd();
}

// The retry routine and the callbacks work through this object, so both are cut off; disconnecting
// the SDK signal keeps OnSdkInitialized from connecting them anew.
void RewardedAdsService::Dispose() {
    if (_retry) _coroutineRunner.StopCoroutine(*_retry);
    _retry.reset();
    _callbacks.clear();
    _sdkInitialized.Disconnect();
}

} // namespace Common::Ads
