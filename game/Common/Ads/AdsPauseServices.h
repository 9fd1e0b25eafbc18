/*
 * Declares the two listeners that pause the game during advertisements, one for each kind. Each is
 * driven by signals alone from construction until Dispose, which also releases the pause.
 */
#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

#include <vector>

namespace Common::Pauses {
class PauseService;
}

namespace Common::Ads {

class InterstitialAdsService;
class RewardedAdsService;

// Holds its pause key while a rewarded video plays.
class RewardedAdsPauseService final : public engine::di::IDisposable {
public:
    // Start and stop must name the same key, so both take it from here.
    static constexpr const char* RewardedVideoPauseKey = "RewardedVideoPause";

    using Deps = engine::di::Deps<RewardedAdsService, Pauses::PauseService>;
    RewardedAdsPauseService(RewardedAdsService& rewardedAdsService, Pauses::PauseService& pauseService);
    void Dispose() override;

private:
    // Not owned; it has to outlive this object, because Dispose still calls it.
    Pauses::PauseService& _pauseService;
    std::vector<engine::core::ScopedConnection> _connections;
};

// Holds its pause key while an interstitial plays.
class InterstitialAdsPauseService final : public engine::di::IDisposable {
public:
    static constexpr const char* InterstitialVideoPauseKey = "InterstitialVideoPause";

    using Deps = engine::di::Deps<InterstitialAdsService, Pauses::PauseService>;
    InterstitialAdsPauseService(InterstitialAdsService& interstitialAdsService, Pauses::PauseService& pauseService);
    void Dispose() override;

private:
    Pauses::PauseService& _pauseService;
    // The handlers capture this object, so the connections must not outlast it.
    std::vector<engine::core::ScopedConnection> _connections;
};

} // namespace Common::Ads
