#pragma once
#include "Common/FlightItems/Point.h"

#include "engine/di/Deps.h"

#include <optional>

namespace Infrastructure {
class AssetProvider;
}
namespace Common::FlightItems {
class FlightItemsService;
}
namespace Core::Quadrels::QuadrelRewards {
class QuadrelInfoPanelService;
}

namespace Core::PlayerLevels {

// The flight of gained experience to the player-level bar. Only a view: GiveExp gives the experience.
class ExpViewService {
public:
    using Deps = engine::di::Deps<::Common::FlightItems::FlightItemsService, Infrastructure::AssetProvider,
                                  Quadrels::QuadrelRewards::QuadrelInfoPanelService>;
    ExpViewService(::Common::FlightItems::FlightItemsService& flightItemsService,
                   Infrastructure::AssetProvider& assetProvider,
                   Quadrels::QuadrelRewards::QuadrelInfoPanelService& quadrelInfoPanelService)
        : _flightItemsService(flightItemsService), _assetProvider(assetProvider),
          _quadrelInfoPanelService(quadrelInfoPanelService) {}

    // Flies exp of the experience item from fromPoint to the bar; nothing without a bar to fly to.
    void ShowExpFlight(const ::Common::FlightItems::Point& fromPoint, float exp);

private:
    // The bar's point on the board's information panel; none while the scene has no such panel.
    [[nodiscard]] std::optional<::Common::FlightItems::Point> PlayerLevelBarPoint() const;

    ::Common::FlightItems::FlightItemsService& _flightItemsService;
    Infrastructure::AssetProvider& _assetProvider;
    Quadrels::QuadrelRewards::QuadrelInfoPanelService& _quadrelInfoPanelService;
};

} // namespace Core::PlayerLevels
