/*
 * Each run hands the data of every waiting request to the collectors whose view is still alive,
 * and uses the request up whether or not a collector was there to take it.
 */
#include "Core/Quadrels/FigureCollectors/FigureCollectorSystems.h"

#include "Core/Quadrels/FigureCollectors/MonoFigureCollector.h"

namespace Core::Quadrels::FigureCollectors {

void StartFigureCollectorSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& requests = world.GetPool<StartFigureCollectorRequest>();
    auto& holders = world.GetPool<MonoFigureCollectorHolder>();
    for (const engine::ecs::Entity entity : _requests.Value()) {
        // Dropped first: a kind the collector does not know throws, and must not come back every frame.
        const StartFigureCollectorRequest request = std::move(requests.Get(entity));
        world.DelEntity(entity);
        for (const engine::ecs::Entity collector : _collectors.Value()) {
            // An expired view gives null here and is passed over; the request is not kept for a
            // later run.
            if (auto* view = holders.Get(collector).Value.Get()) {
                view->StartCollect(request.Position, request.Exp, request.CompletedCells, request.SpecialFigureType,
                                   request.SpecialFigureData);
            }
        }
    }
}

} // namespace Core::Quadrels::FigureCollectors
