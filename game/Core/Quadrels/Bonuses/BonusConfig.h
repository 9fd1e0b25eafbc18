#pragma once
#include "Rewards/RewardData.h"

#include "engine/storage/AssetRef.h"

#include <string>

namespace Rewards {
bool RegisterRewardTypes();
}

namespace Core::Quadrels::Bonuses {

// The view template of a bonus built in code.
inline constexpr const char* BonusTemplateName = "Quadrels/Bonus";

// One kind of board bonus: its look and what it pays.
struct BonusConfig {
    std::string Prefab = BonusTemplateName;
    // The icon drawn over the bonus's cell.
    std::string Sprite;
    ::Rewards::RewardDatas RewardDatas;

    template <class V>
    void Fields(V& v) {
        [[maybe_unused]] static const bool registered = ::Rewards::RegisterRewardTypes();
        v("Prefab", Prefab);
        v("Sprite", Sprite);
        v("RewardDatas", RewardDatas);
    }
};

// A kind as a level offers it: how often it is drawn, when it unlocks and how often it may appear.
struct BonusData {
    engine::storage::AssetRef<BonusConfig> Config;
    float Weight = 1;
    // Bonuses the run must have collected before this kind appears.
    int CollectBonusesForSpawn = 0;
    // Appearances of this kind in one run at most.
    int MaxSpawnCount = 999;

    [[nodiscard]] float GetWeight() const { return Weight; }
    // What the run's spawn counts know the kind by.
    [[nodiscard]] const std::string& Key() const { return Config.Name(); }

    template <class V>
    void Fields(V& v) {
        v("Config", Config);
        v("Weight", Weight);
        v("CollectBonusesForSpawn", CollectBonusesForSpawn);
        v("MaxSpawnCount", MaxSpawnCount);
    }
};

} // namespace Core::Quadrels::Bonuses
