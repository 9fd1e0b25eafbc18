/*
 * Creates the background of the run's level at the scene's parallax point. The level service must
 * be initialized before this one, since reading its level earlier throws.
 */
#include "Core/Parallaxes/CoreParallaxService.h"

#include "engine/core/Log.h"

namespace Core::Parallaxes {

CoreParallaxService::CoreParallaxService(Core::Levels::LevelService& levels, ParallaxFactory& factory,
                                         Common::Ecs::Shared::SharedDataProvider& sharedDataProvider)
    : _levels(levels), _factory(factory) {
    if (const auto* shared = sharedDataProvider.GetSharedData()) {
        _sceneData = dynamic_cast<Common::Ecs::Shared::CoreSceneData*>(shared->SceneData);
    }
}

void CoreParallaxService::Initialize() {
    engine::scene::Transform* point = _sceneData != nullptr ? _sceneData->SpawnParallaxPoint() : nullptr;
    if (point == nullptr) return;
    const auto& level = _levels.GetLevelConfig();
    // An empty name means a level without a background and passes silently, while an unknown name
    // is logged. In both cases the entity stays unset and the run goes on.
    if (level.ParallaxPrefab.empty()) return;
    if (!_factory.HasParallax(level.ParallaxPrefab)) {
        engine::core::Log::Error("Level " + level.Id + ": ParallaxPrefab \"" + level.ParallaxPrefab +
                                 "\" is no background template; the run plays without one");
        return;
    }
    _entity = _factory.CreateParallax(level.ParallaxPrefab, *point);
}

} // namespace Core::Parallaxes
