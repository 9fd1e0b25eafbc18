#pragma once
#include "Common/Ads/AdsData.h"

#include "engine/core/Routine.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

#include <optional>
#include <vector>

namespace Infrastructure {
class ICoroutineRunner;
}

namespace Common::Ads {

class AdsService;

// Interstitials, shown only in place of a rewarded video that could not be shown.
class InterstitialAdsService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<AdsService, Infrastructure::ICoroutineRunner>;
    InterstitialAdsService(AdsService& adsService, Infrastructure::ICoroutineRunner& coroutineRunner);

    // Shows an interstitial for c; when none can be shown, c's OnFailed runs and the "ads not
    // ready" tooltip is asked for.
    void ShowInterstitialIfPossible(const AdsDataPtr& c);
    // The interstitial was hidden: the grant runs and no request is left in flight.
    void CompleteInterstitial();
    void Dispose() override;

    [[nodiscard]] int RetryAttempt() const { return _retryAttempt; }

    engine::core::Signal<> OnFakeAdsActivated;
    engine::core::Signal<const AdsDataPtr&> OnAdsActivated;
    engine::core::Signal<const AdsDataPtr&> OnAdsCompleted;
    engine::core::Signal<const AdsDataPtr&> OnAdsFailedToDisplay;
    engine::core::Signal<> OnShowAdsNotReadyTooltip;

private:
    void OnSdkInitialized();
    void LoadInterstitial();
    void LoadAfterDelay();
    engine::core::Routine LoadAfterDelayRoutine(float seconds);

    AdsService& _adsService;
    Infrastructure::ICoroutineRunner& _coroutineRunner;
    int _retryAttempt = 0;
    std::optional<engine::core::RoutineHandle> _retry;
    engine::core::ScopedConnection _sdkInitialized;
    std::vector<engine::core::ScopedConnection> _callbacks;
};

} // namespace Common::Ads
