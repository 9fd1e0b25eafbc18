/*
 * Creates the current level's lobby background at the lobby scene's parallax point. The level is
 * looked up once, at Initialize, so the background doesn't follow later progress.
 */
#include "Core/Parallaxes/LobbyParallaxService.h"

#include "engine/core/Log.h"

namespace Core::Parallaxes {

LobbyParallaxService::LobbyParallaxService(Core::Levels::LevelUtils& levels, ParallaxFactory& factory,
                                           Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
    : _levels(levels), _factory(factory) {
    if (const auto* shared = sharedDataProvider.GetSharedData()) {
        _sceneData = dynamic_cast<Common::Ecs::Shared::LobbySceneData*>(shared->SceneData);
    }
}

void LobbyParallaxService::Initialize() {
    engine::scene::Transform* point = _sceneData != nullptr ? _sceneData->SpawnParallaxPoint() : nullptr;
    if (point == nullptr) return;
    // This lookup checks the whole level table, so faulty tuning throws here. It comes after the
    // test for a point, and a lobby without one never reaches it.
    const auto& level = _levels.GetLevelConfigByCurrentLevelIndex();
    if (level.LobbyParallaxPrefab.empty()) return;
    if (!_factory.HasParallax(level.LobbyParallaxPrefab)) {
        engine::core::Log::Error("Level " + level.Id + ": LobbyParallaxPrefab \"" + level.LobbyParallaxPrefab +
                                 "\" is no background template; the lobby shows none");
        return;
    }
    // It stands still until the lobby's own tuning gives it a scroll speed.
    _entity = _factory.CreateParallax(level.LobbyParallaxPrefab, *point);
}

} // namespace Core::Parallaxes
