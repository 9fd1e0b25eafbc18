#pragma once

namespace Core::AutoBattles::BattleEffects {

// The occasions on which a roster entry is queued.
enum class BattleTriggerType : int {
    Unknown = 0,
    PrepareMove = 1,
    HitDealt = 2,
    EndActorAction = 3,
    EndEnemyAction = 4,
    HitReceived = 5,
};

} // namespace Core::AutoBattles::BattleEffects
