/*
 * Declares the start-up step that leaves the loading scene, joining the settings, the saved state,
 * the map service and the scene manager.
 */
#pragma once
#include "Common/Maps/MapService.h"
#include "Common/Save/GameStateProvider.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/di/Container.h"

namespace Infrastructure {

// The first-launch rule: a new player starts inside a run, every later launch opens the lobby.
class LoadingLobbyService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<AssetProvider, Common::Save::GameStateProvider, Common::Maps::MapService,
                                  engine::scene::SceneManager>;
    // The parameters follow the order of Deps; keep the two lists in step. The constructor only
    // stores references, and the work waits for Initialize.
    LoadingLobbyService(AssetProvider& assetProvider, Common::Save::GameStateProvider& gameStateProvider,
                        Common::Maps::MapService& mapService, engine::scene::SceneManager& scenes)
        : _assetProvider(assetProvider), _gameStateProvider(gameStateProvider), _mapService(mapService),
          _scenes(scenes) {}

    void Initialize() override;

private:
    AssetProvider& _assetProvider;
    // Both read and written: the first-launch flag lives in its tutorial state.
    Common::Save::GameStateProvider& _gameStateProvider;
    Common::Maps::MapService& _mapService;
    engine::scene::SceneManager& _scenes;
};

} // namespace Infrastructure
