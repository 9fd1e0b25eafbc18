/*
 * Plays the mediation's part in the editor. When an ads service emits OnFakeAdsActivated, a window
 * opens whose buttons call back into that same service, so grants and signals take the usual path.
 */
#include "Common/Ads/FakeAdsServices.h"

#include "Common/Ads/FakeAdsWindows.h"
#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "UI/UIMainService.h"

namespace Common::Ads {

FakeRewardedAdsService::FakeRewardedAdsService(RewardedAdsService& rewardedAdsService, ::UI::UIMainService& uiMainService)
    : _rewardedAdsService(rewardedAdsService), _uiMainService(uiMainService) {
    _activated = rewardedAdsService.OnFakeAdsActivated.Connect([this] { Open(); });
}

void FakeRewardedAdsService::Open() {
    // A repeated activation leaves the open window and its callbacks as they are.
    if (_uiMainService.IsOpen<FakeRewardedAdsWindow>()) return;
    auto& window = _uiMainService.Get<FakeRewardedAdsWindow>();
    // The callbacks capture the ads service and not this object, so they stay valid if this one
    // goes first; the ads service must outlive the window.
    auto& rewarded = _rewardedAdsService;
    // A watched video is also hidden, as on a device, so the emptied request leaves the flight.
    window.SetContent(
        [&rewarded] {
            rewarded.CompleteRewardedVideo();
            rewarded.DismissedRewardedVideo();
        },
        [&rewarded] { rewarded.DismissedRewardedVideo(); });
    window.Show();
}

FakeInterstitialAdsService::FakeInterstitialAdsService(InterstitialAdsService& interstitialAdsService,
                                                       ::UI::UIMainService& uiMainService)
    : _interstitialAdsService(interstitialAdsService), _uiMainService(uiMainService) {
    _activated = interstitialAdsService.OnFakeAdsActivated.Connect([this] { Open(); });
}

void FakeInterstitialAdsService::Open() {
    if (_uiMainService.IsOpen<FakeInterstitialAdsWindow>()) return;
    auto& window = _uiMainService.Get<FakeInterstitialAdsWindow>();
    auto& interstitial = _interstitialAdsService;
    // Set before the window is shown, so Close has its callback from the first tap. With no
    // request in flight the call does nothing.
    window.SetContent([&interstitial] { interstitial.CompleteInterstitial(); });
    window.Show();
}

} // namespace Common::Ads
