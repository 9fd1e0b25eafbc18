/*
 * Carries a bomb or rocket from its creation to its blast. A new figure starts to follow the
 * finger, and the cells it would clear are marked with UnderSpecialFigure; on the lift the marks
 * decide between a place and a return request. A placed figure gets WasPlace, on which the blast
 * systems turn the marks into completion components. The systems pass their results on through
 * components, so marking has to run before the lift is judged, and placing before the blasts.
 */
#include "Core/Quadrels/Blasts/BlastSystems.h"

#include "Core/Quadrels/FigureSystems.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/FlightItems/Point.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/QuadrelRequests.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Ray.h"
#include "engine/scene/SceneObject.h"

namespace Core::Quadrels::SpecialFigures {

using Common::Ecs::EcsFactory;

void StartMoveSpecialFigureSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    for (const engine::ecs::Entity figure : _new.Value()) {
        if (!_move.StartMoveFigure(figure, world)) {
            // A figure that did not start would stay in the filter and be tried again in each run;
            // the return gives it Destroy, which takes it out.
            QuadrelRequests::ReturnSpecialFigureRequest(EcsFactory::GetPackedEntity(figure, world), world);
            continue;
        }
        _hints.EndHint();
    }
}

void CellUnderSpecialFigureSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& transforms = world.GetPool<Common::Ecs::TransformComponent>();
    for (const engine::ecs::Entity figure : _figures.Value()) {
        const auto* transform = transforms.Get(figure).Transform.Get();
        if (transform == nullptr) continue;
        // The 0 is only a start value; cell is read only after a hit.
        engine::ecs::Entity cell = 0;
        if (TryGetCellBelow(_physics, _hits, transform->GetPosition(), RayLength, world, cell)) {
            EcsFactory::GetOrCreate<UnderSpecialFigure>(cell, world);
        }
    }
}

void CellNearUnderSpecialFigureSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& holders = world.GetPool<MonoSpecialFigureHolder>();
    for (const engine::ecs::Entity figure : _moving.Value()) {
        _under.clear();
        // The marks are copied first, because the loop below adds more of the same component that
        // this filter selects by.
        for (const engine::ecs::Entity cell : _cells->GetRawEntities()) _under.push_back(EcsFactory::GetPackedEntity(cell, world));
        std::vector<Common::Ecs::PackedEntityPtr> targets;
        if (EcsFactory::Has<Bomb>(figure, world)) {
            targets = _bombs.GetBombCellEntities(_under);
        } else if (EcsFactory::Has<Rocket>(figure, world)) {
            targets = _rockets.GetRocketCellEntities(holders.Get(figure), _under);
        }
        // A figure with neither tag leaves targets empty and adds no marks.
        for (const auto& cell : targets) EcsFactory::GetOrCreate<UnderSpecialFigure>(cell->Entity);
    }
}

void EndMoveSpecialFigureSystem::Run(engine::ecs::Systems&) {
    const auto* input = _input.GetPlayerInput();
    // A touch position means the finger is still down. Having no input at all counts as a lift
    // too.
    if (input != nullptr && input->TouchPosition) return;
    auto& world = _world.Value();
    const bool marked = _marked->GetEntitiesCount() > 0;
    for (const engine::ecs::Entity figure : _moving.Value()) {
        const auto packed = EcsFactory::GetPackedEntity(figure, world);
        if (marked) {
            QuadrelRequests::PlaceSpecialFigureToFieldRequest(packed, world);
        } else {
            QuadrelRequests::ReturnSpecialFigureRequest(packed, world);
        }
    }
}

void ReturnSpecialFigureSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& requests = world.GetPool<ReturnSpecialFigureRequest>();
    for (const engine::ecs::Entity request : _requests.Value()) {
        const auto figure = requests.Get(request).Entity;
        if (EcsFactory::IsValid(figure)) {
            // Without these components the figure drops out of the movement filter, and Destroy
            // keeps the start system from taking it for a new one.
            EcsFactory::Del<IsMoving>(figure->Entity);
            EcsFactory::Del<StartMovePosition>(figure->Entity);
            EcsFactory::Del<StartMoveLerp>(figure->Entity);
            EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(figure->Entity);
            // Gives back the one item spent on the press; a figure without an item refunds
            // nothing.
            if (const auto& item = EcsFactory::Get<SpecialFigure>(figure->Entity).Value) _inventory.AddToItem(item->Id, 1);
        }
        // Deleted even when its figure is no longer valid, or the request would be handled again
        // in the next run.
        world.DelEntity(request);
    }
}

void PlaceSpecialFigureToFieldSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& requests = world.GetPool<PlaceSpecialFigureToFieldRequest>();
    const auto& levels = _assets.Settings().PlayerLevelsConfig;
    // Without a levels config the placement still goes through, with 0 exp.
    const float exp = levels ? levels->PlaceSpecialFigureExp : 0.0F;
    for (const engine::ecs::Entity request : _requests.Value()) {
        const auto figure = requests.Get(request).Entity;
        if (EcsFactory::IsValid(figure)) {
            // Destroy is only a mark here: the entity has to last until the blast systems have
            // seen its WasPlace.
            EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(figure->Entity);
            EcsFactory::GetOrCreate<WasPlace>(figure->Entity);
            _exp.GiveExp(exp);
            const auto* transform = EcsFactory::Get<Common::Ecs::TransformComponent>(figure->Entity).Transform.Get();
            // The exp is already given; a missing camera or transform only skips the flight on
            // screen.
            if (const auto* camera = _cameras.MainCamera(); camera != nullptr && transform != nullptr) {
                _expView.ShowExpFlight(Common::FlightItems::Point(camera->WorldToScreenPoint(transform->GetPosition()),
                                                                  Common::FlightItems::PointSpaceType::Screen),
                                       exp);
            }
        }
        QuadrelRequests::TrySpawnFigureRequest(0, world);
        world.DelEntity(request);
    }
}

void BombFigureSystem::Run(engine::ecs::Systems&) {
    // The placed bomb is just the trigger: the marks already say which cells go, so its position
    // is not looked at again.
    if (_placed->GetEntitiesCount() == 0) return;
    auto& world = _world.Value();
    for (const engine::ecs::Entity cell : _marked.Value()) EcsFactory::GetOrCreate<CompleteByBomb>(cell, world);
}

// Works like the bomb's system but adds its own component. The rocket's direction is not read
// here, since the marks were widened for it during the drag.
void RocketFigureSystem::Run(engine::ecs::Systems&) {
    if (_placed->GetEntitiesCount() == 0) return;
    auto& world = _world.Value();
    for (const engine::ecs::Entity cell : _marked.Value()) EcsFactory::GetOrCreate<CompleteByRocket>(cell, world);
}

} // namespace Core::Quadrels::SpecialFigures
