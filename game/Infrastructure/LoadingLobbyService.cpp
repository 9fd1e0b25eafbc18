/*
 * Picks the first map to load from a flag in the saved tutorial state, then hands it to the map
 * service.
 */
#include "Infrastructure/LoadingLobbyService.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"

namespace Infrastructure {

void LoadingLobbyService::Initialize() {
    const auto& settings = _assetProvider.Settings();
    // In a scene other than the loading one nothing is loaded and the first-launch flag stays as
    // it was.
    if (_scenes.GetActiveSceneName() != settings.LoadingSceneName) return;

    auto& tutorial = _gameStateProvider.State().TutorialState;
    const bool firstLaunch = !tutorial.FirstLoadGameplay;
    if (firstLaunch) tutorial.FirstLoadGameplay = true;
    const auto& map = firstLaunch ? settings.GameplayMapConfig : settings.LobbyMapConfig;
    if (!map) {
        engine::core::Log::Error(std::string("GameSettings has no ") +
                                 (firstLaunch ? "GameplayMapConfig" : "LobbyMapConfig") + " to start in");
        return;
    }
    _mapService.LoadScene(*map, true);
}

} // namespace Infrastructure
