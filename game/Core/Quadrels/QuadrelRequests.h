/*
 * Gives the board's code one place to raise requests. Each maker creates a new entity, puts one
 * request component on it, fills in its data and returns the entity. Nothing is merged or checked
 * for duplicates: two calls make two requests. The work itself is done by whichever system reads
 * the component, not by the call.
 */
#pragma once
#include "Common/Ecs/Commons/CommonComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/Quadrels/FigureCollectors/FigureCollectorComponents.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"

#include <set>

namespace Core::Quadrels {

// Makers of the board's requests, each on a fresh entity; the world comes last.
struct QuadrelRequests {
    // Shared body of the makers whose only data is a target entity. T needs an Entity member that
    // can take a PackedEntityPtr; the pointer is stored as given, null included.
    template <class T>
    static engine::ecs::Entity WithEntity(const Common::Ecs::PackedEntityPtr& entity, engine::ecs::World& world) {
        // Only a placeholder; AddNew writes the new entity's id into it.
        engine::ecs::Entity made = 0;
        Common::Ecs::EcsFactory::AddNew<T>(world, made).Entity = entity;
        return made;
    }
    // The Quadrels:: prefix is required: inside this struct the bare name means the function, not
    // the request component of the same name.
    static engine::ecs::Entity StartMoveFigureRequest(const Common::Ecs::PackedEntityPtr& entity, engine::ecs::World& world) {
        return WithEntity<Quadrels::StartMoveFigureRequest>(entity, world);
    }
    static engine::ecs::Entity ReturnFigureToSlotRequest(const Common::Ecs::PackedEntityPtr& entity,
                                                         engine::ecs::World& world) {
        return WithEntity<Quadrels::ReturnFigureToSlotRequest>(entity, world);
    }
    static engine::ecs::Entity PlaceFigureToFieldRequest(const Common::Ecs::PackedEntityPtr& entity,
                                                         engine::ecs::World& world) {
        return WithEntity<Quadrels::PlaceFigureToFieldRequest>(entity, world);
    }
    // Carries no data; the presence of the component is the whole message.
    static engine::ecs::Entity TryCompleteLinesRequest(engine::ecs::World& world) {
        engine::ecs::Entity made = 0;
        Common::Ecs::EcsFactory::AddNew<Quadrels::TryCompleteLinesRequest>(world, made);
        return made;
    }
    static engine::ecs::Entity CanCollectBonusesRequest(engine::ecs::World& world) {
        engine::ecs::Entity made = 0;
        Common::Ecs::EcsFactory::AddNew<Quadrels::CanCollectBonusesRequest>(world, made);
        return made;
    }
    // The sets hold line indices and are copied, so the caller may change its own afterwards. A
    // cell on a crossing belongs to both: row 2 and column 5 on an 8 x 8 board are two lines but
    // 15 cells.
    static engine::ecs::Entity StartLineCollectorRequest(const std::set<int>& completedRows,
                                                         const std::set<int>& completedColumns,
                                                         engine::ecs::World& world) {
        engine::ecs::Entity made = 0;
        auto& request = Common::Ecs::EcsFactory::AddNew<Quadrels::StartLineCollectorRequest>(world, made);
        request.CompletedRows = completedRows;
        request.CompletedColumns = completedColumns;
        return made;
    }
    static engine::ecs::Entity ReturnSpecialFigureRequest(const Common::Ecs::PackedEntityPtr& entity,
                                                          engine::ecs::World& world) {
        return WithEntity<SpecialFigures::ReturnSpecialFigureRequest>(entity, world);
    }
    static engine::ecs::Entity PlaceSpecialFigureToFieldRequest(const Common::Ecs::PackedEntityPtr& entity,
                                                                engine::ecs::World& world) {
        return WithEntity<SpecialFigures::PlaceSpecialFigureToFieldRequest>(entity, world);
    }
    // The cell list and the special figure's data are taken by value and moved into the request,
    // so a caller that is done with them can move them in and avoid a copy. The data is shared and
    // const: the request keeps it alive but cannot change it.
    static engine::ecs::Entity StartFigureCollectorRequest(
        const glm::vec3& position, float exp, std::vector<Common::Ecs::PackedEntityPtr> completedCells,
        SpecialFigures::SpecialFigureType specialFigureType,
        std::shared_ptr<const SpecialFigures::SpecialFigureData> specialFigureData, engine::ecs::World& world) {
        engine::ecs::Entity made = 0;
        auto& request = Common::Ecs::EcsFactory::AddNew<FigureCollectors::StartFigureCollectorRequest>(world, made);
        request.Position = position;
        request.Exp = exp;
        request.CompletedCells = std::move(completedCells);
        request.SpecialFigureType = specialFigureType;
        request.SpecialFigureData = std::move(specialFigureData);
        return made;
    }
    // Acted on once the timer of `delay` seconds is due.
    static engine::ecs::Entity TrySpawnFigureRequest(float delay, engine::ecs::World& world) {
        engine::ecs::Entity made = 0;
        Common::Ecs::EcsFactory::AddNew<Quadrels::TrySpawnFigureRequest>(world, made);
        // The timer sits on the request's own entity, so each request counts down by itself.
        world.GetPool<Common::Ecs::Commons::Timer>().Add(made).Value = delay;
        return made;
    }
};

} // namespace Core::Quadrels
