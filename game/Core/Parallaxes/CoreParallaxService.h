#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Levels/LevelService.h"
#include "Core/Parallaxes/ParallaxSystems.h"

#include "engine/di/Container.h"

#include <optional>

namespace Core::Parallaxes {

// Puts the run's level's background behind the run at its start, standing still: the battle's
// run-in scrolls it directly. The level is the one the run chose, which the level service has
// settled by then.
class CoreParallaxService final : public engine::di::IInitializable {
public:
    using Deps = engine::di::Deps<Core::Levels::LevelService, ParallaxFactory, Common::Ecs::Shared::SharedDataProvider>;
    CoreParallaxService(Core::Levels::LevelService& levels, ParallaxFactory& factory,
                        Common::Ecs::Shared::SharedDataProvider& sharedDataProvider);

    void Initialize() override;

    // The background's entity once made.
    [[nodiscard]] std::optional<engine::ecs::Entity> ParallaxEntity() const { return _entity; }

private:
    Core::Levels::LevelService& _levels;
    ParallaxFactory& _factory;
    Common::Ecs::Shared::CoreSceneData* _sceneData = nullptr;
    std::optional<engine::ecs::Entity> _entity;
};

} // namespace Core::Parallaxes
