/*
 * Tracks whether a battle is running, announces its start and end through signals, and offers
 * filters over the living units of each side.
 */
#include "Core/AutoBattles/AutoBattleService.h"

#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include <stdexcept>

namespace Core::AutoBattles {

void AutoBattleService::StartBattle() {
    if (_isBattle) return;
    _isBattle = true;
    SendStartBattleAnalytics.Emit();
    OnBattleStarted.Emit();
}

void AutoBattleService::EndBattle(bool win) {
    // An end without a start, or a second end, is ignored, so each battle raises the count once.
    if (!_isBattle) return;
    _isBattle = false;
    ++_endedBattleCount;
    // Count and result are stored before the signals, so listeners already read the new values.
    _lastBattleWon = win;
    SendEndBattleAnalytics.Emit(win);
    OnBattleEnded.Emit();
}

namespace {

engine::ecs::World& WorldOf(Common::Ecs::Shared::SharedDataProvider* provider) {
    if (provider == nullptr) throw std::logic_error("AutoBattleService: made without the scene's world");
    return provider->World();
}

} // namespace

engine::ecs::Filter& AutoBattleService::GetAliveCharacterFilter() const {
    // Dead characters drop out through the IsDie mark even while their entities still exist.
    return WorldOf(_sharedDataProvider).Filter<Units::Character>().Exc<Damages::IsDie>().End();
}

engine::ecs::Filter& AutoBattleService::GetAliveEnemyFilter() const {
    return WorldOf(_sharedDataProvider).Filter<Units::Enemy>().Exc<Damages::IsDie>().End();
}

} // namespace Core::AutoBattles
