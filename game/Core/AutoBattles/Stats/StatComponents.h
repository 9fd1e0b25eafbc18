#pragma once

namespace Core::AutoBattles::Stats {

// A unit's maximum hit points.
struct FinalHp {
    float Value = 0;
};
// Hit points left.
struct CurrentHp {
    float Value = 0;
};
// Attack before the hit's own multipliers.
struct FinalAttack {
    float Value = 0;
};
// Defence before the hit's own multipliers.
struct FinalDefense {
    float Value = 0;
};
// Absorbs damage before hit points; only on a unit that has a shield.
struct Shield {
    float Value = 0;
};

} // namespace Core::AutoBattles::Stats
