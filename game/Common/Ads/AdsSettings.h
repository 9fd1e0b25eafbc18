#pragma once
#include <string>
#include <vector>

namespace Common::Ads {

// The ad-mediation key and placements. The key lives only here and in the mediation service: no
// log line carries it.
struct AdsSettings {
    // Writes the ads' debug lines to the log.
    bool IsAdsDebugging = false;
    std::string KestrumSDKKey;
    // Advertising ids of test devices, handed to the mediation service at start.
    std::vector<std::string> TestDevices;
    std::string Android_RewardedAdUnitId;
    std::string Android_InterstitialAdUnitId;

    template <class V>
    void Fields(V& v) {
        v("IsAdsDebugging", IsAdsDebugging);
        v("KestrumSDKKey", KestrumSDKKey);
        v("TestDevices", TestDevices);
        v("Android_RewardedAdUnitId", Android_RewardedAdUnitId);
        v("Android_InterstitialAdUnitId", Android_InterstitialAdUnitId);
    }
};

} // namespace Common::Ads
