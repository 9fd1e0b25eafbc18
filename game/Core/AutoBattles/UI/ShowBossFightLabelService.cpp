/*
 * Starts a delayed routine for a boss battle and keeps its handle, so that Dispose can stop it
 * while it waits.
 */
#include "Core/AutoBattles/UI/ShowBossFightLabelService.h"

#include "Core/AutoBattles/AutoBattleConfigAccess.h"
#include "Core/AutoBattles/UI/AutoBattleLabelsService.h"
#include "Core/Levels/LevelService.h"

#include <algorithm>

namespace Core::AutoBattles::UI {

void ShowBossFightLabelService::TryShowBossFightLabel() {
    // This comes first, so a level without battles is never asked for its current battle.
    if (_levelService.GetLevelConfig().BattleCount() <= 0) return;
    if (!_levelService.GetCurrentDefaultBattleData().BossWave) return;
    // Handles of ended waits are dropped here, which keeps the list from growing with each boss
    // battle.
    std::erase_if(_waits, [this](engine::core::RoutineHandle handle) { return !_routines.IsRunning(handle); });
    _waits.push_back(_routines.Start(ShowAfter(GetAutoBattleConfig(_assetProvider)->ShowBossFightLabelDelay)));
}

void ShowBossFightLabelService::Dispose() {
    for (const auto handle : _waits) _routines.Stop(handle);
    _waits.clear();
}

bool ShowBossFightLabelService::IsWaiting() const {
    return std::any_of(_waits.begin(), _waits.end(), [this](engine::core::RoutineHandle h) { return _routines.IsRunning(h); });
}

engine::core::Routine ShowBossFightLabelService::ShowAfter(float delay) {
    // The routine uses this after the delay, so it must be stopped before the service goes; the
    // destructor's Dispose does that.
    co_await engine::core::WaitForSeconds{delay};
    _labelsService.TryShowBossFightLabel();
}

} // namespace Core::AutoBattles::UI
