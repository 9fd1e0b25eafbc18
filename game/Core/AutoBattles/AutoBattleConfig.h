#pragma once
#include "Inventories/ItemConfig.h"

#include "engine/storage/AssetRef.h"

#include <vector>

namespace Core::AutoBattles {

// The battle's tuning. The rest of its fields join with the battle itself.
struct AutoBattleConfig {
    // Run-internal items the end windows never show as earned.
    std::vector<engine::storage::AssetRef<Inventories::ItemConfig>> LevelInventoryRewardBlackList;

    template <class V>
    void Fields(V& v) {
        v("LevelInventoryRewardBlackList", LevelInventoryRewardBlackList);
    }
};

} // namespace Core::AutoBattles
