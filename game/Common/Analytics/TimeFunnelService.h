#pragma once
#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"

#include <array>

namespace Common::Save {
class GameStateProvider;
}

namespace Common::Analytics {

class ProxyAnalyticsService;

// Counts the play time in real seconds, also while paused, and reports each threshold of it once
// per process, at most one a frame.
class TimeFunnelService final : public engine::di::IInitializable, public engine::di::ITickable {
public:
    static constexpr std::array<int, 13> TimesForStatistic{0,    1,    30,   60,    120,   240,  480,
                                                            960,  1800, 3600, 7200, 14400, 28800};

    using Deps = engine::di::Deps<Save::GameStateProvider, ProxyAnalyticsService>;
    TimeFunnelService(Save::GameStateProvider& gameStateProvider, ProxyAnalyticsService& proxyAnalyticsService)
        : _gameStateProvider(gameStateProvider), _proxyAnalyticsService(proxyAnalyticsService) {}

    // The thresholds the saved play time has already passed are not reported again.
    void Initialize() override;
    void Tick() override;
    // Adds a frame of real time and reports the next threshold when it is reached.
    void AddPlayTime(double unscaledDeltaTime);

    [[nodiscard]] int LastSendTimeIndex() const { return _lastSendTimeIndex; }

private:
    Save::GameStateProvider& _gameStateProvider;
    ProxyAnalyticsService& _proxyAnalyticsService;
    int _lastSendTimeIndex = 0;
};

} // namespace Common::Analytics
