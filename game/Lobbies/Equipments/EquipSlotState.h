#pragma once
#include "Lobbies/Equipments/EquipItemState.h"

#include <cstdint>
#include <memory>

namespace Lobbies::Equipments {

struct EquipSlotState {
    // Upgrade steps bought for this slot.
    std::int32_t Level = 0;
    // The item in the slot; null when the slot is empty.
    std::shared_ptr<Lobbies::Equipments::EquipItemState> EquipItemState;

    // Equal when the levels match and both hold equal items or both are empty.
    friend bool operator==(const EquipSlotState& a, const EquipSlotState& b) {
        if (a.Level != b.Level) return false;
        if (!a.EquipItemState || !b.EquipItemState) return !a.EquipItemState && !b.EquipItemState;
        return *a.EquipItemState == *b.EquipItemState;
    }

    template <class V>
    void Fields(V& v) {
        v("Level", Level);
        v("EquipItemState", EquipItemState);
    }
};

} // namespace Lobbies::Equipments
