/*
 * Clears the daily part of the saved chest states whenever the day-change signal fires.
 * Construction subscribes and Dispose ends the subscription.
 */
#include "Lobbies/Chests/ChestDayChangeService.h"

namespace Lobbies::Chests {

ChestDayChangeService::ChestDayChangeService(Common::Times::DayChangeService& dayChangeService,
                                             Common::Save::GameStateProvider& gameStateProvider)
    : _dayChangeService(dayChangeService), _gameStateProvider(gameStateProvider) {
    // The callback captures a bare this, so the connection must not outlive the object.
    _dayChanged = _dayChangeService.OnDayChanged.Connect([this] { OnDayChanged(); });
}

void ChestDayChangeService::Dispose() {
    _dayChanged.Disconnect();
}

void ChestDayChangeService::OnDayChanged() {
    // Opens ever (OpenCount) are kept: only today's counts start again.
    _gameStateProvider.State().ChestStates.ForEach([](const std::string&, ChestState& state) {
        state.FreeOpenCountPerDay = 0;
        state.RvOpenCountPerDay = 0;
        // Goes with the count above: with no advertisement open today there is no last time.
        state.LastRvOpenTime.reset();
    });
}

} // namespace Lobbies::Chests
