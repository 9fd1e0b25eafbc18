#pragma once
#include <cstdint>

namespace Lobbies::Equipments {

// Saved by number. Strength is compared through the rarity's configured order, never these numbers.
enum class EquipRarityType : std::int32_t {
    Unknown = 0,
    Common = 1,
    Great = 2,
    Rare = 3,
    Epic = 4,
    Epic1 = 7,
    Epic2 = 8,
    Legendary = 5,
    Legendary1 = 9,
    Legendary2 = 10,
    Legendary3 = 11,
    Mythic = 6,
    Mythic1 = 12,
    Mythic2 = 13,
    Mythic3 = 14,
    Mythic4 = 15,
};

} // namespace Lobbies::Equipments
