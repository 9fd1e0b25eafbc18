/*
 * Copies the player's experience and level from the inventory to the battle panel's bar on each
 * tick. It keeps no state of its own, so a panel that is replaced or missing needs no special
 * care.
 */
#include "Core/UI/Services/UIPlayerLevelBarService.h"

#include "Common/Utils/Helper.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanel.h"
#include "Core/AutoBattles/UI/AutoBattleInfoPanelService.h"
#include "Core/PlayerLevels/LevelRequirementService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/UI/UIPlayerLevelBar.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/InventoryService.h"
#include "Inventories/ItemConfig.h"

#include "engine/scene/SceneObject.h"

namespace Core::UI::Services {

void UIPlayerLevelBarService::Tick() {
    auto* panel = _autoBattleInfoPanelService.GetAutoBattleInfoPanel();
    if (auto* bar = panel != nullptr ? panel->GetPlayerLevelBar() : nullptr) UpdatePlayerLevelBar(*bar);
}

void UIPlayerLevelBarService::UpdatePlayerLevelBar(UIPlayerLevelBar& bar) {
    const auto* requirement = _levelRequirementService.NextLevelRequirement();
    // Set on every call, so the bar comes back by itself once there is a requirement again.
    Common::Utils::Helper::SafeSetActive(&bar.GetObject(), requirement != nullptr);
    if (requirement == nullptr) return;
    const auto& config = _assetProvider.Settings().PlayerLevelsConfig;
    if (!config) return;
    // An item that is not configured counts as 0 instead of being dereferenced.
    const auto countOf = [this](const auto& item) { return item ? _inventoryService.GetItemCount(item->Id) : 0.0; };
    bar.SetValue(static_cast<float>(countOf(config->ExpConfig)), requirement->RequireExp);
    // The level is itself an inventory item, and its count is the number shown.
    bar.SetLevelText(static_cast<int>(countOf(config->LevelConfig)));
}

} // namespace Core::UI::Services
