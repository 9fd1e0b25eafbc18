#pragma once
#include "Core/Perks/PerkConfig.h"

namespace Core::PlayerLevels {

// How likely an offer is to be of one rarity.
struct RarityWeightData {
    Perks::RarityType RarityType = Perks::RarityType::Unknown;
    float Weight = 0;

    [[nodiscard]] float GetWeight() const { return Weight; }

    template <class V>
    void Fields(V& v) {
        v("RarityType", RarityType);
        v("Weight", Weight);
    }
};

} // namespace Core::PlayerLevels
