#pragma once
#include <cstdint>

namespace Core::AutoBattles::BattleSpeeds {

struct BattleSpeedState {
    // The chosen speed step: an index into the configured speeds; 0 or -1 is the base speed.
    std::int32_t SpeedIndex = 0;

    bool operator==(const BattleSpeedState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("SpeedIndex", SpeedIndex);
    }
};

} // namespace Core::AutoBattles::BattleSpeeds
