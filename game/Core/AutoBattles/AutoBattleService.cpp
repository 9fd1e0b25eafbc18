#include "Core/AutoBattles/AutoBattleService.h"

namespace Core::AutoBattles {

void AutoBattleService::StartBattle() {
    if (_isBattle) return;
    _isBattle = true;
    SendStartBattleAnalytics.Emit();
    OnBattleStarted.Emit();
}

void AutoBattleService::EndBattle(bool win) {
    if (!_isBattle) return;
    _isBattle = false;
    SendEndBattleAnalytics.Emit(win);
    OnBattleEnded.Emit();
}

} // namespace Core::AutoBattles
