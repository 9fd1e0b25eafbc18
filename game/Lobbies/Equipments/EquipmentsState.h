#pragma once
#include "Common/Save/SaveStates.h"
#include "Lobbies/Equipments/EquipItemState.h"
#include "Lobbies/Equipments/EquipSlotState.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Lobbies::Equipments {

struct EquipmentsState {
    // Keyed by the slot's id; a slot's state appears the first time anything asks for it.
    Common::Save::SaveStates<EquipSlotState> EquipSlotStates;
    // Owned items in no slot, in the order they arrived.
    std::vector<std::shared_ptr<EquipItemState>> InventoryEquipItemStates;

    // Equal when the slots are equal and the lists hold equal items in the same order.
    friend bool operator==(const EquipmentsState& a, const EquipmentsState& b) {
        if (!(a.EquipSlotStates == b.EquipSlotStates)) return false;
        if (a.InventoryEquipItemStates.size() != b.InventoryEquipItemStates.size()) return false;
        for (std::size_t i = 0; i < a.InventoryEquipItemStates.size(); ++i) {
            const auto& x = a.InventoryEquipItemStates[i];
            const auto& y = b.InventoryEquipItemStates[i];
            if (!x || !y) {
                if (x || y) return false;
            } else if (!(*x == *y)) {
                return false;
            }
        }
        return true;
    }

    template <class V>
    void Fields(V& v) {
        v("EquipSlotStates", EquipSlotStates);
        v("InventoryEquipItemStates", InventoryEquipItemStates);
    }
};

} // namespace Lobbies::Equipments
