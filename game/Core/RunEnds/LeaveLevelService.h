#pragma once
#include "engine/di/Deps.h"

namespace Infrastructure {
class AssetProvider;
}
namespace Common::Maps {
class MapService;
}
namespace Common::Analytics {
class ProxyAnalyticsService;
}

namespace Core::RunEnds {

// Leaves the run for the lobby without ending it: reports the exit once, whatever the number of
// taps while the lobby loads. The run is not counted as ended and the level keeps its progress.
class LeaveLevelService {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Common::Maps::MapService, Common::Analytics::ProxyAnalyticsService>;
    LeaveLevelService(Infrastructure::AssetProvider& assetProvider, Common::Maps::MapService& mapService,
                      Common::Analytics::ProxyAnalyticsService& proxyAnalyticsService)
        : _assetProvider(assetProvider), _mapService(mapService), _proxyAnalyticsService(proxyAnalyticsService) {}

    void LeaveLevel();
    [[nodiscard]] bool WasLeaved() const { return _wasLeaved; }

private:
    Infrastructure::AssetProvider& _assetProvider;
    Common::Maps::MapService& _mapService;
    Common::Analytics::ProxyAnalyticsService& _proxyAnalyticsService;
    bool _wasLeaved = false;
};

} // namespace Core::RunEnds
