#pragma once
#include "engine/storage/AssetRef.h"

namespace Inventories {
class ItemConfig;
}

namespace Lobbies::Energies {

// Energy is an ordinary inventory item: rewards grant it like any other and a run spends it.
struct EnergyConfig {
    engine::storage::AssetRef<Inventories::ItemConfig> EnergyItemConfig;

    template <class V>
    void Fields(V& v) {
        v("EnergyItemConfig", EnergyItemConfig);
    }
};

} // namespace Lobbies::Energies
