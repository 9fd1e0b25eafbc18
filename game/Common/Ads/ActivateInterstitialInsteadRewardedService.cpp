/*
 * Links the two ads services by one connection: a request emitted by OnTryInterstitial is marked
 * as a fallback and passed on, until Dispose cuts the link.
 */
#include "Common/Ads/ActivateInterstitialInsteadRewardedService.h"

#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"

namespace Common::Ads {

ActivateInterstitialInsteadRewardedService::ActivateInterstitialInsteadRewardedService(
    RewardedAdsService& rewardedAdsService, InterstitialAdsService& interstitialAdsService) {
    _tryInterstitial = rewardedAdsService.OnTryInterstitial.Connect([&interstitialAdsService](const AdsDataPtr& copy) {
        // Marked before the show, because the completion handlers tell a fallback from a plain
        // interstitial by this field.
        copy->AdsType = AdsType::InterstitialInsteadRewarded;
        interstitialAdsService.ShowInterstitialIfPossible(copy);
    });
}

} // namespace Common::Ads
