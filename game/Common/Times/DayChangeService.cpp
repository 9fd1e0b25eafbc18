/*
 * Compares the current UTC day with the saved one at each tick, and moves the saved day forward
 * before raising the change.
 */
#include "Common/Times/DayChangeService.h"

namespace Common::Times {

void DayChangeService::Initialize() {
    auto& general = _gameStateProvider.State().GeneralState;
    if (general.LastSaveDay) {
        _lastCheckedDate = TimeManager::UnixTimeStampToDateTime(*general.LastSaveDay);
        return;
    }
    // A save without a day starts from today, so a first run raises nothing.
    _lastCheckedDate = TimeManager::Today();
    general.LastSaveDay = TimeManager::DateTimeToUnixTimeStamp(_lastCheckedDate);
}

void DayChangeService::Tick() {
    const UtcDateTime today = TimeManager::Today();
    if (today <= _lastCheckedDate) return;
    _lastCheckedDate = today;
    _gameStateProvider.State().GeneralState.LastSaveDay = TimeManager::DateTimeToUnixTimeStamp(today);
    OnDayChanged.Emit();
}

} // namespace Common::Times
