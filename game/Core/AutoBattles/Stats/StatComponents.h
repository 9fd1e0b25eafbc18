#pragma once
#include "Core/AutoBattles/Stats/StatType.h"

#include <glm/vec3.hpp>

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

// Base layer: unit data, equipment and talents; scaled by the battle for an enemy.
struct MetaStats {
    StatDictionary Value;
};
// Changes that last for the run.
struct SessionStats {
    StatDictionary Value;
};
// Changes that last for the current battle.
struct BattleStats {
    StatDictionary Value;
};
// The three layers summed, rebuilt on request.
struct CurrentStats {
    StatDictionary Value;
};
// Flag: rebuild CurrentStats and the final values.
struct UpdateCurrentStats {};
// Request on a fresh entity: reset the character's battle layer.
struct ClearBattleStatsRequest {};

// The Scale stat; the view's scale is 1 + Value.
struct Scale {
    float Value = 0;
};
// Flag: compare the view's scale with Scale.
struct TryStartScale {};
// A running change of the view's scale.
struct IsDuringScale {
    glm::vec3 StartScale{1.0F};
    float CurrentTime = 0;
};

// Amount of a damage request.
struct Damage {
    float Value = 0;
};
// Factor of a damage request, applied after defence.
struct DamageMultiplier {
    float Value = 0;
};

} // namespace Core::AutoBattles::Stats
