#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/Levels/LevelService.h"

#include "engine/di/Container.h"
#include "engine/di/Deps.h"
#include "engine/ecs/World.h"

namespace Core::Quadrels::FigureCollectors {

// Makes the board's figure collector: its entity and its injected view at the world origin.
class FigureCollectorFactory {
public:
    using Deps = engine::di::Deps<Levels::LevelService, Common::Ecs::Shared::SharedDataProvider, engine::di::Container>;
    FigureCollectorFactory(Levels::LevelService& levelService, Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                           engine::di::Container& diContainer)
        : _levelService(levelService), _sharedDataProvider(sharedDataProvider), _diContainer(diContainer) {}

    // Throws std::logic_error for a template without its view.
    engine::ecs::Entity CreateFigureCollector();

private:
    Levels::LevelService& _levelService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    engine::di::Container& _diContainer;
};

} // namespace Core::Quadrels::FigureCollectors
