/*
 * Ties the game's pause to the life of an advertisement. Activation starts a pause under the
 * service's own key, and the signals that end or refuse the advertisement stop it. The two kinds
 * use separate keys, so each service starts and stops only its own pause.
 */
#include "Common/Ads/AdsPauseServices.h"

#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Pauses/PauseService.h"

namespace Common::Ads {

RewardedAdsPauseService::RewardedAdsPauseService(RewardedAdsService& rewardedAdsService,
                                                 Pauses::PauseService& pauseService)
    : _pauseService(pauseService) {
    // One handler serves three endings. A video that is completed and then dismissed stops the
    // same key twice.
    const auto stop = [this](const AdsDataPtr&) { _pauseService.StopPause(RewardedVideoPauseKey); };
    _connections.emplace_back(rewardedAdsService.OnAdsActivated.Connect(
        [this](const AdsDataPtr&) { _pauseService.StartPause(RewardedVideoPauseKey); }));
    _connections.emplace_back(rewardedAdsService.OnAdsActivationFailed.Connect(stop));
    _connections.emplace_back(rewardedAdsService.OnAdsCompleted.Connect(stop));
    _connections.emplace_back(rewardedAdsService.OnAdsDismissed.Connect(stop));
}

// Disconnects first, so that no late activation can start the pause again after it is stopped. The
// stop covers disposal while a video is still playing.
void RewardedAdsPauseService::Dispose() {
    _connections.clear();
    _pauseService.StopPause(RewardedVideoPauseKey);
}

InterstitialAdsPauseService::InterstitialAdsPauseService(InterstitialAdsService& interstitialAdsService,
                                                         Pauses::PauseService& pauseService)
    : _pauseService(pauseService) {
    const auto stop = [this](const AdsDataPtr&) { _pauseService.StopPause(InterstitialVideoPauseKey); };
    _connections.emplace_back(interstitialAdsService.OnAdsActivated.Connect(
        [this](const AdsDataPtr&) { _pauseService.StartPause(InterstitialVideoPauseKey); }));
    _connections.emplace_back(interstitialAdsService.OnAdsFailedToDisplay.Connect(stop));
    // Hiding an interstitial leads to completion, so there is no separate dismissal to listen for.
    _connections.emplace_back(interstitialAdsService.OnAdsCompleted.Connect(stop));
}

void InterstitialAdsPauseService::Dispose() {
    _connections.clear();
    _pauseService.StopPause(InterstitialVideoPauseKey);
}

} // namespace Common::Ads
