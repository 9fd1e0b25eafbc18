/*
 * Declares the per-tick link between the inventory, the level requirements and the bar on the
 * battle panel. Tick looks the bar up through the panel service and hands it to
 * UpdatePlayerLevelBar, which reads the other three services.
 */
#pragma once
#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"

namespace Infrastructure {
class AssetProvider;
}
namespace Inventories {
class InventoryService;
}
namespace Core::PlayerLevels {
class LevelRequirementService;
}
namespace Core::AutoBattles::UI {
class AutoBattleInfoPanelService;
}

namespace Core::UI {
class UIPlayerLevelBar;
}

namespace Core::UI::Services {

// Keeps the battle panel's level bar on the held experience against the next level's requirement,
// without animation, every frame; hidden while no requirement is known.
class UIPlayerLevelBarService final : public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Inventories::InventoryService,
                                  PlayerLevels::LevelRequirementService, AutoBattles::UI::AutoBattleInfoPanelService>;
    UIPlayerLevelBarService(Infrastructure::AssetProvider& assetProvider, Inventories::InventoryService& inventoryService,
                            PlayerLevels::LevelRequirementService& levelRequirementService,
                            AutoBattles::UI::AutoBattleInfoPanelService& autoBattleInfoPanelService)
        : _assetProvider(assetProvider), _inventoryService(inventoryService), _levelRequirementService(levelRequirementService),
          _autoBattleInfoPanelService(autoBattleInfoPanelService) {}

    // Does nothing while there is no panel or the panel has no bar.
    void Tick() override;
    // Depends only on the bar it is given and the services, so it can be called directly for a bar
    // outside the tick.
    void UpdatePlayerLevelBar(UIPlayerLevelBar& bar);

private:
    // The services are held by reference and not owned, so they must outlive this object.
    Infrastructure::AssetProvider& _assetProvider;
    Inventories::InventoryService& _inventoryService;
    PlayerLevels::LevelRequirementService& _levelRequirementService;
    AutoBattles::UI::AutoBattleInfoPanelService& _autoBattleInfoPanelService;
};

} // namespace Core::UI::Services
