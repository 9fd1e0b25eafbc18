#pragma once

namespace Core::AutoBattles::HitCounters {

// The unit's hits in the current round; every unit starts with 0.
struct HitCounter {
    int Value = 0;
};

} // namespace Core::AutoBattles::HitCounters
