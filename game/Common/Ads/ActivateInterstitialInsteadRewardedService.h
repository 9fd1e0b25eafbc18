#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

namespace Common::Ads {

class InterstitialAdsService;
class RewardedAdsService;

// The fallback: a refused rewarded request is offered as an interstitial, its grant with it.
class ActivateInterstitialInsteadRewardedService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<RewardedAdsService, InterstitialAdsService>;
    ActivateInterstitialInsteadRewardedService(RewardedAdsService& rewardedAdsService,
                                               InterstitialAdsService& interstitialAdsService);
    void Dispose() override { _tryInterstitial.Disconnect(); }

private:
    engine::core::ScopedConnection _tryInterstitial;
};

} // namespace Common::Ads
