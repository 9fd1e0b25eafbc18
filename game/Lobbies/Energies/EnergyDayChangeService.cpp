/*
 * Zeroes the daily use counts in the saved energy refill states on each day-change signal, from
 * construction until Dispose.
 */
#include "Lobbies/Energies/EnergyDayChangeService.h"

namespace Lobbies::Energies {

EnergyDayChangeService::EnergyDayChangeService(Common::Times::DayChangeService& dayChangeService,
                                               Common::Save::GameStateProvider& gameStateProvider)
    : _dayChangeService(dayChangeService), _gameStateProvider(gameStateProvider) {
    _dayChanged = _dayChangeService.OnDayChanged.Connect([this] { OnDayChanged(); });
}

void EnergyDayChangeService::Dispose() {
    _dayChanged.Disconnect();
}

void EnergyDayChangeService::OnDayChanged() {
    // Only the refill counts are touched; LastGenerateEnergyTime stays, so a running regeneration
    // step carries on across the day change.
    _gameStateProvider.State().InventoryState.EnergyState.EnergyReplenishmentStates.ForEach(
        [](const std::string&, EnergyReplenishmentState& state) { state.GetCountPerDay = 0; });
}

} // namespace Lobbies::Energies
