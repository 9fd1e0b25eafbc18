/*
 * Picks the battle tuning: the config named by the asset settings if there is one, otherwise a
 * single default-built instance shared by later calls.
 */
#include "Core/AutoBattles/AutoBattleConfigAccess.h"

#include "Common/Configs/GameSettings.h"
#include "Infrastructure/AssetProvider.h"

namespace Core::AutoBattles {

std::shared_ptr<const AutoBattleConfig> GetAutoBattleConfig(Infrastructure::AssetProvider& assetProvider) {
    if (const auto& config = assetProvider.Settings().AutoBattleConfig) return config.Get();
    static const auto defaults = std::make_shared<const AutoBattleConfig>();
    return defaults;
}

} // namespace Core::AutoBattles
