/*
 * Turns the ads services' signals into saved counters, timestamps and analytics reports. The
 * constructors make the connections, and from then on the handlers run whenever a signal is
 * emitted. Both classes listen to the interstitial's completion, so one watched fallback raises
 * the rewarded and the interstitial counter by one each.
 */
#include "Common/Ads/AdsAnalyticsServices.h"

#include "Common/Ads/InterstitialAdsService.h"
#include "Common/Ads/RewardedAdsService.h"
#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Save/GameStateProvider.h"
#include "Common/Times/TimeManager.h"

namespace Common::Ads {

RewardedAdsAnalyticsService::RewardedAdsAnalyticsService(RewardedAdsService& rewardedAdsService,
                                                         InterstitialAdsService& interstitialAdsService,
                                                         Save::GameStateProvider& gameStateProvider,
                                                         Analytics::ProxyAnalyticsService& proxyAnalyticsService) {
    // Shared by both completion signals. It reads Source and ItemId from the record, so it has to
    // run before the request is emptied; CompleteInterstitial emits first and clears afterwards
    // for that reason.
    const auto rewarded = [&gameStateProvider, &proxyAnalyticsService](const AdsDataPtr& r) {
        auto& statistic = gameStateProvider.State().StatisticState;
        ++statistic.RewardedAdsCounter;
        statistic.LastRewardedShowTime = Times::TimeManager::Timestamp();
        proxyAnalyticsService.RewardShow(r->Source, r->ItemId, true);
    };
    _connections.emplace_back(rewardedAdsService.OnAdsCompleted.Connect(rewarded));
    // The handler is captured by value since the local one ends with the constructor. Other
    // interstitial types are passed over here.
    _connections.emplace_back(interstitialAdsService.OnAdsCompleted.Connect([rewarded](const AdsDataPtr& c) {
        if (c->AdsType == AdsType::InterstitialInsteadRewarded) rewarded(c);
    }));
    _connections.emplace_back(rewardedAdsService.OnAdsFailedToDisplay.Connect([&gameStateProvider](const AdsDataPtr&) {
        ++gameStateProvider.State().StatisticState.RewardedFailedToDisplayAdsCounter;
    }));
}

InterstitialAdsAnalyticsService::InterstitialAdsAnalyticsService(InterstitialAdsService& interstitialAdsService,
                                                                 Save::GameStateProvider& gameStateProvider) {
    _completed = interstitialAdsService.OnAdsCompleted.Connect([&gameStateProvider](const AdsDataPtr&) {
        auto& statistic = gameStateProvider.State().StatisticState;
        ++statistic.InterstitialAdsCounter;
        statistic.LastInterstitialShowTime = Times::TimeManager::Timestamp();
    });
}

} // namespace Common::Ads
