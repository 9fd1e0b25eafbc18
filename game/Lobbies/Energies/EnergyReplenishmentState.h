#pragma once
#include <cstdint>

namespace Lobbies::Energies {

// One energy refill option's use today.
struct EnergyReplenishmentState {
    // Refills of this option taken since the last UTC day change.
    std::int32_t GetCountPerDay = 0;

    bool operator==(const EnergyReplenishmentState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("GetCountPerDay", GetCountPerDay);
    }
};

} // namespace Lobbies::Energies
