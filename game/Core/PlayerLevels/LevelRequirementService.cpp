/*
 * Caches the level-table entry for the next level-up and looks up entries for given levels. The
 * cache does not follow the inventory by itself: UpdateNextLevelData must run after each level
 * change, as TryLevelUp does.
 */
#include "Core/PlayerLevels/LevelRequirementService.h"

#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"

#include <cmath>

namespace Core::PlayerLevels {

const PlayerLevelsConfig* LevelRequirementService::Config() const {
    const auto& config = _assetProvider.Settings().PlayerLevelsConfig;
    // An empty table counts as no config, because the lookups return references and need an entry
    // to refer to.
    return config && config->LevelConfig && !config->PlayerLevelDatas.empty() ? config.Get().get() : nullptr;
}

void LevelRequirementService::UpdateNextLevelData() {
    const auto* config = Config();
    if (config == nullptr) {
        _nextLevelRequirement = nullptr;
        return;
    }
    const auto level = static_cast<int>(std::trunc(_inventoryService.GetItemCount(config->LevelConfig->Id)));
    _nextLevelRequirement = &config->GetNextOrLastLevelData(level);
}

const PlayerLevelData* LevelRequirementService::GetPlayerLevelData(int level) const {
    const auto* config = Config();
    return config != nullptr ? &config->GetCurrentOrLastLevelData(level) : nullptr;
}

} // namespace Core::PlayerLevels
