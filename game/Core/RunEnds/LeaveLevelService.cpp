/*
 * Sends the exit report first and then requests the lobby scene named in the settings; without a
 * lobby map it logs an error, by which time the report has already been sent.
 */
#include "Core/RunEnds/LeaveLevelService.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Configs/MapConfig.h"
#include "Common/Maps/MapService.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/core/Log.h"

namespace Core::RunEnds {

void LeaveLevelService::LeaveLevel() {
    if (_wasLeaved) return;
    _wasLeaved = true;
    _proxyAnalyticsService.EndCoreSession(Common::Analytics::EndCoreSessionAnalyticsType::Exit);
    const auto& lobby = _assetProvider.Settings().LobbyMapConfig;
    if (!lobby) {
        engine::core::Log::Error("The run cannot return to the lobby: the settings name no lobby map");
        return;
    }
    static_cast<void>(_mapService.LoadScene(*lobby, true));
}

} // namespace Core::RunEnds
