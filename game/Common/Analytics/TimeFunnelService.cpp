/*
 * Adds unscaled frame time to the saved play total and moves an index up the ascending threshold
 * table as the total passes each entry. Initialize has to run before the first Tick, because it
 * places that index from the saved total.
 */
#include "Common/Analytics/TimeFunnelService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Save/GameStateProvider.h"

#include "engine/core/Time.h"

namespace Common::Analytics {

void TimeFunnelService::Initialize() {
    const double played = _gameStateProvider.State().StatisticState.TotalTimeInGameInSeconds;
    _lastSendTimeIndex = 0;
    const int last = static_cast<int>(TimesForStatistic.size()) - 1;
    // A saved total of 100 stops at index 3 (60), so 120 is the next report; the entry 0 is never
    // sent.
    while (_lastSendTimeIndex < last && TimesForStatistic[static_cast<std::size_t>(_lastSendTimeIndex + 1)] <= played) {
        ++_lastSendTimeIndex;
    }
}

void TimeFunnelService::Tick() { AddPlayTime(engine::core::Time::UnscaledDeltaTime()); }

void TimeFunnelService::AddPlayTime(double unscaledDeltaTime) {
    double& played = _gameStateProvider.State().StatisticState.TotalTimeInGameInSeconds;
    played += unscaledDeltaTime;
    const int last = static_cast<int>(TimesForStatistic.size()) - 1;
    if (_lastSendTimeIndex >= last) return;
    const int next = TimesForStatistic[static_cast<std::size_t>(_lastSendTimeIndex + 1)];
    if (played < next) return;
    ++_lastSendTimeIndex;
    _proxyAnalyticsService.TimeFunnel(next);
}

} // namespace Common::Analytics
