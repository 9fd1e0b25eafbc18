#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Levels/LevelUtils.h"
#include "Core/Parallaxes/ParallaxSystems.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"

#include <optional>

namespace Core::Parallaxes {

// At the lobby's start: the current level's lobby background at the lobby's parallax point.
class LobbyParallaxService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Core::Levels::LevelUtils, ParallaxFactory, Common::Ecs::Shared::SharedDataProvider>;
    LobbyParallaxService(Core::Levels::LevelUtils& levels, ParallaxFactory& factory,
                         Common::Ecs::Shared::SharedDataProvider& sharedDataProvider);

    void Initialize() override;

    // The background's entity once made.
    [[nodiscard]] std::optional<engine::ecs::Entity> ParallaxEntity() const { return _entity; }

private:
    Core::Levels::LevelUtils& _levels;
    ParallaxFactory& _factory;
    Common::Ecs::Shared::LobbySceneData* _sceneData = nullptr;
    std::optional<engine::ecs::Entity> _entity;
};

} // namespace Core::Parallaxes
