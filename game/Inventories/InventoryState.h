#pragma once
#include "Lobbies/Energies/EnergyState.h"

#include <functional>
#include <map>
#include <string>

namespace Inventories {

// The saved counts of every item the player holds.
struct InventoryState {
    // Count per item id; an id stays once anything was added to it, also at 0 or below.
    std::map<std::string, double, std::less<>> ItemsByIds;
    // Set once the configured start items were given to this record.
    bool WasGiveStartItems = false;
    Lobbies::Energies::EnergyState EnergyState;

    bool operator==(const InventoryState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("ItemsByIds", ItemsByIds);
        v("WasGiveStartItems", WasGiveStartItems);
        v("EnergyState", EnergyState);
    }
};

} // namespace Inventories
