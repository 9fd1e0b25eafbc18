#pragma once
#include "Core/AutoBattles/AutoBattleConfig.h"

#include <memory>

namespace Infrastructure {
class AssetProvider;
}

namespace Core::AutoBattles {

// The settings' battle tuning, or the defaults when the settings name none.
[[nodiscard]] std::shared_ptr<const AutoBattleConfig> GetAutoBattleConfig(Infrastructure::AssetProvider& assetProvider);

} // namespace Core::AutoBattles
