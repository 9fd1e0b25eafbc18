/*
 * Declares two listeners that keep advertisement statistics in the saved game state. Neither
 * offers a call of its own beyond Dispose: constructing one starts the counting, and disposing of
 * it ends it. The services they use are only named here, as references need no full type.
 */
#pragma once
#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"

#include <vector>

namespace Common::Analytics {
class ProxyAnalyticsService;
}
namespace Common::Save {
class GameStateProvider;
}

namespace Common::Ads {

class InterstitialAdsService;
class RewardedAdsService;

// Counts watched rewarded videos, fallback interstitials included, and reports each; counts
// rewarded videos that failed to display.
class RewardedAdsAnalyticsService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<RewardedAdsService, InterstitialAdsService, Save::GameStateProvider,
                                  Analytics::ProxyAnalyticsService>;
    // Connects at once; the services passed in are captured by reference and must outlive the
    // connections.
    RewardedAdsAnalyticsService(RewardedAdsService& rewardedAdsService, InterstitialAdsService& interstitialAdsService,
                                Save::GameStateProvider& gameStateProvider,
                                Analytics::ProxyAnalyticsService& proxyAnalyticsService);
    // Destroying the scoped connections disconnects them, so no handler runs afterwards.
    void Dispose() override { _connections.clear(); }

private:
    // Holds three connections: rewarded completion, interstitial completion and rewarded display
    // failure.
    std::vector<engine::core::ScopedConnection> _connections;
};

// Counts every completed interstitial.
class InterstitialAdsAnalyticsService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<InterstitialAdsService, Save::GameStateProvider>;
    InterstitialAdsAnalyticsService(InterstitialAdsService& interstitialAdsService,
                                    Save::GameStateProvider& gameStateProvider);
    void Dispose() override { _completed.Disconnect(); }

private:
    engine::core::ScopedConnection _completed;
};

} // namespace Common::Ads
