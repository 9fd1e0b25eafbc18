#pragma once
#include <cstdint>

namespace Core::Levels {

// The player's best in one level.
struct LevelState {
    // Most battles won in one run of this level.
    std::int32_t MaxCompletedBattles = 0;
    // The level's last battle was won (or a reward completed it).
    bool IsCompleted = false;

    bool operator==(const LevelState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("MaxCompletedBattles", MaxCompletedBattles);
        v("IsCompleted", IsCompleted);
    }
};

} // namespace Core::Levels
