/*
 * Creates the collector once at init and then, on each run, feeds it the clears that other code
 * queued as StartFigureCollectorRequest entities. The two systems hold no reference to each other:
 * the run system finds collectors by their MonoFigureCollectorHolder. Init must come first,
 * because a request that meets no collector is deleted all the same.
 */
#pragma once
#include "Core/Quadrels/FigureCollectors/FigureCollectorComponents.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorFactory.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"

namespace Core::Quadrels::FigureCollectors {

class InitFigureCollectorSystem final : public engine::ecs::IEcsInitSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<FigureCollectorFactory>;
    explicit InitFigureCollectorSystem(FigureCollectorFactory& factory) : _factory(factory) {}
    // The entity is not kept, as nothing here needs it after creation.
    void Init(engine::ecs::Systems&) override { static_cast<void>(_factory.CreateFigureCollector()); }

private:
    FigureCollectorFactory& _factory;
};

// Hands each clear of a bomb or rocket to the collector, then drops the request.
class StartFigureCollectorSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    engine::ecs::FilterInject<engine::ecs::Inc<StartFigureCollectorRequest>> _requests{this};
    engine::ecs::FilterInject<engine::ecs::Inc<MonoFigureCollectorHolder>> _collectors{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Core::Quadrels::FigureCollectors
