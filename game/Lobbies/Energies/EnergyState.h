#pragma once
#include "Common/Save/SaveStates.h"
#include "Lobbies/Energies/EnergyReplenishmentState.h"

#include <cstdint>
#include <optional>

namespace Lobbies::Energies {

// The energy meter's saved part.
struct EnergyState {
    // Unix ms (UTC) when the running regeneration step began; empty while energy is at capacity.
    std::optional<std::int64_t> LastGenerateEnergyTime;
    // Keyed by the refill option's id.
    Common::Save::SaveStates<EnergyReplenishmentState> EnergyReplenishmentStates;

    bool operator==(const EnergyState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("LastGenerateEnergyTime", LastGenerateEnergyTime);
        v("EnergyReplenishmentStates", EnergyReplenishmentStates);
    }
};

} // namespace Lobbies::Energies
