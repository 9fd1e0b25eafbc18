#pragma once
#include "Lobbies/Equipments/EquipRarityType.h"

#include <string>

namespace Lobbies::Equipments {

// One owned equipment item. Owners share it by pointer: the same item moves between the inventory
// list and the slots, and views tell items apart by identity.
struct EquipItemState {
    std::string ConfigId;
    EquipRarityType Rarity = EquipRarityType::Unknown;

    bool operator==(const EquipItemState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("ConfigId", ConfigId);
        v("Rarity", Rarity);
    }
};

} // namespace Lobbies::Equipments
