#pragma once
#include <cstdint>

namespace Common::Save {

// Counters kept for analytics and conditions.
struct StatisticState {
    // A double: a float stops growing by a frame's time after a few days of play.
    double TotalTimeInGameInSeconds = 0;
    std::int64_t InstallDate = 0;
    std::int32_t RewardedAdsCounter = 0;
    std::int32_t RewardedFailedToDisplayAdsCounter = 0;
    std::int64_t LastRewardedShowTime = 0;
    std::int32_t InterstitialAdsCounter = 0;
    std::int64_t LastInterstitialShowTime = 0;
    std::int32_t StartCoreSessionCount = 0;
    std::int32_t EndCoreSessionCount = 0;

    bool operator==(const StatisticState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("TotalTimeInGameInSeconds", TotalTimeInGameInSeconds);
        v("InstallDate", InstallDate);
        v("RewardedAdsCounter", RewardedAdsCounter);
        v("RewardedFailedToDisplayAdsCounter", RewardedFailedToDisplayAdsCounter);
        v("LastRewardedShowTime", LastRewardedShowTime);
        v("InterstitialAdsCounter", InterstitialAdsCounter);
        v("LastInterstitialShowTime", LastInterstitialShowTime);
        v("StartCoreSessionCount", StartCoreSessionCount);
        v("EndCoreSessionCount", EndCoreSessionCount);
    }
};

} // namespace Common::Save
