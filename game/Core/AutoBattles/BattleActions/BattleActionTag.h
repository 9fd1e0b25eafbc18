#pragma once

namespace Core::AutoBattles::BattleActions {

// Labels of battle actions; conditions and the damage steps read the ones of the action that just ended.
enum class BattleActionTag : int {
    Unknown = 0,
    BasicAttack = 1,
    ComboAttack = 2,
    Lightning = 3,
    CounterAttack = 4,
    Critical = 5,
    Dagger = 6,
    Lightspear = 7,
    FireStrike = 8,
    IcySpkes = 9,
    Burn = 10,
    Poison = 11,
    Freeze = 12,
    Firecracker = 13,
    DoubleBoltProxy = 100,
};

} // namespace Core::AutoBattles::BattleActions
