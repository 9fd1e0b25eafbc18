#pragma once
#include "Common/Ads/AdsData.h"

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

#include <optional>
#include <vector>

namespace Common::Analytics {
class ProxyAnalyticsService;
}
namespace Infrastructure {
class ICoroutineRunner;
}

namespace Common::Ads {

class AdsService;

// Load failures wait 2^min(6, attempts) seconds of real time before the next load.
[[nodiscard]] float RetryDelaySeconds(int retryAttempt);

// Rewarded videos: the one entry point for callers, and the mediation's rewarded callbacks.
class RewardedAdsService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<AdsService, Infrastructure::ICoroutineRunner, Analytics::ProxyAnalyticsService>;
    RewardedAdsService(AdsService& adsService, Infrastructure::ICoroutineRunner& coroutineRunner,
                       Analytics::ProxyAnalyticsService& proxyAnalyticsService);

    // Shows a rewarded video for r, or refuses it so that an interstitial may stand in.
    void ShowRewardedIfPossible(const AdsDataPtr& r);
    // The video was watched: the grant runs; the request stays in flight until the video is hidden.
    void CompleteRewardedVideo();
    // The video was hidden: the next one loads and no request is left in flight.
    void DismissedRewardedVideo();
    void Dispose() override;

    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }

    engine::core::Signal<> OnFakeAdsActivated;
    engine::core::Signal<const AdsDataPtr&> OnAdsActivated;
    engine::core::Signal<const AdsDataPtr&> OnAdsCompleted;
    engine::core::Signal<const AdsDataPtr&> OnAdsDismissed;
    engine::core::Signal<const AdsDataPtr&> OnAdsActivationFailed;
    engine::core::Signal<const AdsDataPtr&> OnAdsFailedToDisplay;
    engine::core::Signal<const AdsDataPtr&> OnTryInterstitial;

private:
    void OnSdkInitialized();
    void ReactOnActivationFailed(const AdsDataPtr& r);
    void LoadRewardedAd();
    void LoadAfterDelay();
    engine::core::Routine LoadAfterDelayRoutine(float seconds);

    AdsService& _adsService;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    Analytics::ProxyAnalyticsService& _proxyAnalyticsService;
    int _retryAttempt = 0;
    std::optional<engine::core::RoutineHandle> _retry;
    engine::core::ScopedConnection _sdkInitialized;
    std::vector<engine::core::ScopedConnection> _callbacks;
};

} // namespace Common::Ads
