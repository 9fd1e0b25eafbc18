/*
 * Plays the flight of gained experience from a given point to the level bar, and changes no
 * inventory itself. The target is worked out first, and a missing panel or experience item ends
 * the call without a flight.
 */
#include "Core/PlayerLevels/ExpViewService.h"

#include "Common/FlightItems/FlightItemsService.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelInfoPanelService.h"
#include "Infrastructure/AssetProvider.h"
#include "Inventories/ItemData.h"

namespace Core::PlayerLevels {

std::optional<::Common::FlightItems::Point> ExpViewService::PlayerLevelBarPoint() const {
    // The panel is checked before its bar point is asked for.
    if (_quadrelInfoPanelService.Panel() == nullptr) return std::nullopt;
    return _quadrelInfoPanelService.GetPlayerLevelBarPoint();
}

void ExpViewService::ShowExpFlight(const ::Common::FlightItems::Point& fromPoint, float exp) {
    const auto target = PlayerLevelBarPoint();
    if (!target) return;
    const auto& config = _assetProvider.Settings().PlayerLevelsConfig;
    if (!config || !config->ExpConfig) return;
    _flightItemsService.ShowGiveItemsAnimation(Inventories::ItemData(config->ExpConfig, exp), fromPoint, *target);
}

} // namespace Core::PlayerLevels
