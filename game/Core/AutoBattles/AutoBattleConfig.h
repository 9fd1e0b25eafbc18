#pragma once
#include "Inventories/ItemConfig.h"

#include "engine/storage/AssetRef.h"

#include <string>
#include <vector>

namespace Core::AutoBattles {

// The battle's tuning. The rest of its fields join with the battle itself.
struct AutoBattleConfig {
    // Run-internal items the end windows never show as earned.
    std::vector<engine::storage::AssetRef<Inventories::ItemConfig>> LevelInventoryRewardBlackList;

    template <class V>
    void Fields(V& v) {
        HudFields(v);
        v("LevelInventoryRewardBlackList", LevelInventoryRewardBlackList);
    }

    // ---- The units' overhead views: template names in the scene interface's registry ----
    std::string CharacterHealthBarPrefab = "CharacterHealthBar";
    std::string EnemyHealthBarPrefab = "EnemyHealthBar";
    std::string UIStatusEffectsPrefab = "UIStatusEffects";

    template <class V>
    void HudFields(V& v) {
        v("CharacterHealthBarPrefab", CharacterHealthBarPrefab);
        v("EnemyHealthBarPrefab", EnemyHealthBarPrefab);
        v("UIStatusEffectsPrefab", UIStatusEffectsPrefab);
    }
};

} // namespace Core::AutoBattles
