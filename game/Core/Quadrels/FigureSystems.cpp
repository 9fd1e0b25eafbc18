/*
 * Runs a figure's life from spawn through drag to placement or return. The init systems build the
 * field and register the slots, which spawning needs. While a figure is dragged,
 * CellUnderFigureSystem marks the cells below its parts and CanCompleteCellSystem marks them again
 * when they can take the whole figure. Once the touch ends, EndMoveFigureSystem queues a placement
 * or a return, and the matching system carries it out. The steps talk through components and
 * request entities in the shared world, and the request systems delete what they have handled.
 */
#include "Core/Quadrels/FigureSystems.h"

#include "Common/Configs/GameSettings.h"
#include "Common/Ecs/EntityEcsComponent.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "Common/FlightItems/Point.h"
#include "Common/InventoryCounters/InventoryCountersHud.h"
#include "Core/PlayerLevels/PlayerLevelsConfig.h"
#include "Core/Quadrels/MonoQuadrelFigureSlot.h"
#include "Core/Quadrels/QuadrelRequests.h"
#include "Core/Quadrels/QuadrelViews.h"
#include "UI/UIComponent.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Ray.h"
#include "engine/scene/SceneObject.h"

#include <climits>

namespace Core::Quadrels {

using Common::Ecs::EcsFactory;

namespace {

// Null when there is no shared data or the current scene is not a CoreSceneData; callers must
// check.
Common::Ecs::Shared::CoreSceneData* CoreScene(Common::Ecs::Shared::SharedDataProvider& shared) {
    auto* data = shared.GetSharedData();
    return data != nullptr ? dynamic_cast<Common::Ecs::Shared::CoreSceneData*>(data->SceneData) : nullptr;
}

} // namespace

void InitFieldSystem::Init(engine::ecs::Systems&) {
    auto* scene = CoreScene(_shared);
    auto* point = scene != nullptr ? scene->SpawnQuadrelFieldPoint() : nullptr;
    if (point == nullptr) {
        engine::core::Log::Warning("The board has no field point; no field is built");
        return;
    }
    _factory.CreateField(point->GetPosition(), point->GetRotation(), point);
}

void InitFigureSlotSystem::Init(engine::ecs::Systems&) {
    auto* scene = CoreScene(_shared);
    if (scene == nullptr) return;
    const auto& slots = scene->FigureSlots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        // An empty place in the list is skipped but keeps its number, so the other slots' indices
        // still match their position in the scene.
        if (slots[i] != nullptr) _factory.InitFigureSlot(*slots[i], static_cast<int>(i));
    }
}

// Returns the free slot with the smallest index, or -1 when none is free. With free indices 2 and
// 0, slot 0 is chosen.
engine::ecs::Entity SpawnFigureSystem::ChooseFreeSlot() const {
    auto& world = _world.Value();
    auto& indices = world.GetPool<SlotIndex>();
    const bool tutorial = !_figures.IsTutorialCompleted();
    engine::ecs::Entity chosen = -1;
    int smallest = INT_MAX;
    for (const engine::ecs::Entity slot : _freeSlots->GetRawEntities()) {
        const int index = indices.Get(slot).Value;
        // The tutorial prefers the slot with index 1 wherever it appears in the filter; if it is
        // not free, the smallest index is used as usual.
        if (tutorial && index == 1) return slot;
        if (index < smallest) {
            smallest = index;
            chosen = slot;
        }
    }
    return chosen;
}

void SpawnFigureSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    const auto& block = _assets.Settings().BlockConfig;
    for (const engine::ecs::Entity request : _requests.Value()) {
        // One request fills as many slots as it can. Each pass takes a slot and a block, so count,
        // room and stock are checked anew, and the loop ends when one of them runs out.
        while (true) {
            const int count = _figureFilter->GetEntitiesCount();
            // An entity id below 0 stands for both reasons to stop: no permission to spawn and no
            // free slot.
            const engine::ecs::Entity slot = _figures.CanSpawnFigure(count, 1) ? ChooseFreeSlot() : -1;
            if (slot < 0) {
                world.DelEntity(request);
                break;
            }
            bool isNeedSuitable = false;
            // No second figure could follow this one, so it is the last chance for a move. With 3
            // slots and 2 figures, 1 more is allowed but 2 are not; a stock of one block has the
            // same effect. A fitting figure is then asked for, unless one already waiting can be
            // placed.
            if (!_figures.CanSpawnFigure(count, 2)) {
                isNeedSuitable = true;
                auto& holders = world.GetPool<MonoQuadrelFigureHolder>();
                for (const engine::ecs::Entity figure : _figureFilter->GetRawEntities()) {
                    if (_figures.CanAnyPlace(holders.Get(figure))) {
                        isNeedSuitable = false;
                        break;
                    }
                }
            }
            const engine::ecs::Entity figure = _factory.CreateFigure(slot, isNeedSuitable);
            // `block` is set here, because CanSpawnFigure returns false without a block config.
            _inventory.Withdraw(block->Id, 1);
            StartSpawnAnimation(figure);
        }
    }
}

// The figure flies from the block counter in the HUD to its slot. CreateFigure has already put it
// in place, so each early return leaves it standing there.
void SpawnFigureSystem::StartSpawnAnimation(engine::ecs::Entity figure) {
    Common::InventoryCounters::IInventoryCountersHudHolder* holder = nullptr;
    if (!_uiMain.TryGetOpen(holder)) return;
    auto* hud = holder->GetInventoryCountersHud();
    const auto& block = _assets.Settings().BlockConfig;
    auto* counter = hud != nullptr && block ? hud->GetOrCreateCounter(*block) : nullptr;
    auto* dummy = counter != nullptr ? counter->FlightItemDummy() : nullptr;
    const auto* camera = _cameras.MainCamera();
    // Without the block counter the figure simply stands in its slot.
    if (dummy == nullptr || camera == nullptr) return;
    auto& world = _world.Value();
    auto* view = world.GetPool<MonoQuadrelFigureHolder>().Get(figure).Value.Get();
    if (view == nullptr) return;
    // The counter's position is in screen space and is turned into a world point; the target is
    // where the view stands now.
    const glm::vec3 from = camera->ScreenToWorldPoint(dummy->GetPosition());
    view->StartSpawnAnimation(_routines, world, figure, from, view->GetTransform().GetPosition(),
                              _levels.GetQuadrelConfig().SpawnFigureAnimationTime);
}

void StartMoveFigureSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& requests = world.GetPool<StartMoveFigureRequest>();
    for (const engine::ecs::Entity request : _requests.Value()) {
        const auto& figure = requests.Get(request).Entity;
        // With no finger left (a press and lift inside one frame) no drag starts: the figure stays.
        if (EcsFactory::IsValid(figure) && EcsFactory::Has<Figure>(figure->Entity)) {
            static_cast<void>(_move.StartMoveFigure(figure->Entity.Id, world));
        }
        // The timer restarts and the request goes even when no drag began.
        _hints.RestartPickUpFigureHintTimer();
        world.DelEntity(request);
    }
}

// Decides, once the touch is gone, whether each dragged figure is placed or sent back.
void EndMoveFigureSystem::Run(engine::ecs::Systems&) {
    const auto* input = _input.GetPlayerInput();
    // While a touch position exists the drag goes on. Missing input counts as a lifted finger, so
    // the drag ends.
    if (input != nullptr && input->TouchPosition) return;
    auto& world = _world.Value();
    auto& holders = world.GetPool<MonoQuadrelFigureHolder>();
    for (const engine::ecs::Entity figure : _filter.Value()) {
        const auto* view = holders.Get(figure).Value.Get();
        // A missing view gives -1, which no entity count can equal, so that figure goes back to
        // its slot.
        const auto parts = view != nullptr ? static_cast<int>(view->Parts().size()) : -1;
        const auto packed = EcsFactory::GetPackedEntity(figure, world);
        // Each part needs a cell of its own: 4 parts over 3 fillable cells do not match, and the
        // figure returns.
        if (parts == _fillable->GetEntitiesCount()) {
            QuadrelRequests::PlaceFigureToFieldRequest(packed, world);
        } else {
            QuadrelRequests::ReturnFigureToSlotRequest(packed, world);
        }
    }
}

void ReturnFigureToSlotSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& requests = world.GetPool<ReturnFigureToSlotRequest>();
    for (const engine::ecs::Entity request : _requests.Value()) {
        const auto figure = requests.Get(request).Entity;
        const auto slot = _figures.FindSlotEntityByFigure(figure);
        // A figure that no slot holds, or that has died, is left alone; its request is still
        // deleted below.
        if (slot != nullptr && EcsFactory::IsValid(figure)) {
            const auto* view = EcsFactory::Get<MonoQuadrelFigureSlotHolder>(slot->Entity).Value.Get();
            auto* transform = EcsFactory::Get<Common::Ecs::TransformComponent>(figure->Entity).Transform.Get();
            if (view != nullptr && view->SpawnPoint() != nullptr && transform != nullptr) {
                transform->SetPosition(view->SpawnPoint()->GetPosition());
                // Sets the slot size again, keeping the height the figure has now.
                transform->SetLocalScale(_figures.GetFigureScaleInSlot(transform->GetLocalScale()));
            }
            // The drag state is removed even if the view or spawn point is gone, so the figure
            // does not stay marked as moving.
            EcsFactory::Del<IsMoving>(figure->Entity);
            EcsFactory::Del<StartMovePosition>(figure->Entity);
            EcsFactory::Del<StartMoveLerp>(figure->Entity);
        }
        world.DelEntity(request);
    }
}

void PlaceFigureToFieldSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& requests = world.GetPool<PlaceFigureToFieldRequest>();
    for (const engine::ecs::Entity request : _requests.Value()) {
        PlaceFigureToField(requests.Get(request));
        // Asked for after the placement, which has freed the slot, and also when the figure turned
        // out to be dead.
        QuadrelRequests::TrySpawnFigureRequest(0, world);
        world.DelEntity(request);
    }
}

void PlaceFigureToFieldSystem::PlaceFigureToField(const PlaceFigureToFieldRequest& request) {
    auto& world = _world.Value();
    const auto figure = request.Entity;
    if (!EcsFactory::IsValid(figure)) return;
    // Fetched before the figure is marked for destruction, since its sprite and position are still
    // needed below.
    const auto* view = EcsFactory::Get<MonoQuadrelFigureHolder>(figure->Entity).Value.Get();
    EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(figure->Entity);
    EcsFactory::GetOrCreate<WasPlace>(figure->Entity);
    // Frees the slot for a new figure without waiting for the placed one to be destroyed.
    if (const auto slot = _figures.FindSlotEntityByFigure(figure)) EcsFactory::Del<FigureHolder>(slot->Entity);
    auto& cells = world.GetPool<MonoQuadrelCellHolder>();
    for (const engine::ecs::Entity cell : _fillable.Value()) {
        EcsFactory::GetOrCreate<IsCompletedCell>(cell, world);
        EcsFactory::GetOrCreate<UpdateCompletedCellView>(cell, world).IsActive = true;
        if (const auto* cellView = cells.Has(cell) ? cells.Get(cell).Value.Get() : nullptr) {
            if (auto* renderer = cellView->CompletedViewRenderer.Get(); renderer != nullptr && view != nullptr) {
                // The cell takes over the figure's sprite, so its look remains when the figure is
                // gone.
                renderer->SpriteName = view->FigurePartSprite();
            }
        }
        EcsFactory::GetOrCreate<PlayCompleteCellAnimation>(cell, world);
    }
    engine::ecs::Entity event = 0;
    EcsFactory::AddNew<WasPlaceFigureToField>(world, event);
    // Queued after the cells are marked completed, so the line check sees the new ones.
    QuadrelRequests::TryCompleteLinesRequest(world);
    _hints.EndHint();
    const auto& levels = _assets.Settings().PlayerLevelsConfig;
    // Without a levels config the placement is worth 0, but it still goes through.
    const float exp = levels ? levels->PlaceFigureExp : 0.0F;
    _exp.GiveExp(exp);
    const auto* camera = _cameras.MainCamera();
    // The flight is only for show; the experience has been given whether or not it can be drawn.
    if (view != nullptr && camera != nullptr) {
        const Common::FlightItems::Point from(camera->WorldToScreenPoint(view->GetTransform().GetPosition()),
                                              Common::FlightItems::PointSpaceType::Screen);
        _expView.ShowExpFlight(from, exp);
    }
}

// Finds a cell straight below a point. Returns true and sets `cell` at the first hit that leads to
// one; on false `cell` is left as it was.
bool TryGetCellBelow(const engine::physics::PhysicsWorld& physics, std::span<engine::physics::RaycastHit> hits,
                     const glm::vec3& position, float rayLength, engine::ecs::World& world, engine::ecs::Entity& cell) {
    auto& quadrels = world.GetPool<Quadrel>();
    auto& cells = world.GetPool<Cell>();
    const engine::scene::Ray ray{position, {0, -1, 0}};
    // `hits` is a buffer lent by the caller and reused between calls, so only the first `count`
    // entries belong to this ray.
    const int count = physics.RaycastNonAlloc(ray, hits, rayLength);
    for (int i = 0; i < count; ++i) {
        const auto* collider = hits[static_cast<std::size_t>(i)].Collider.Get();
        if (collider == nullptr) continue;
        // The collider may sit on a child, so the entity link is looked for up the parents.
        const auto* link = collider->GetObject().GetComponentInParent<Common::Ecs::EntityEcsComponent>(true);
        engine::ecs::World* linkWorld = nullptr;
        engine::ecs::Entity entity = 0;
        // Entity ids mean something only within their own world, so a link to another world is
        // skipped even if its id exists here.
        if (link == nullptr || !link->TryGetLiveEntity(linkWorld, entity) || linkWorld != &world) continue;
        if (!quadrels.Has(entity) || !cells.Has(entity)) continue;
        cell = entity;
        return true;
    }
    return false;
}

void CellUnderFigureSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& holders = world.GetPool<MonoQuadrelFigureHolder>();
    for (const engine::ecs::Entity figure : _figures.Value()) {
        const auto* view = holders.Get(figure).Value.Get();
        if (view == nullptr) continue;
        for (const auto& part : view->Parts()) {
            const auto* partView = part.Get();
            if (partView == nullptr) continue;
            engine::ecs::Entity cell = 0;
            if (TryGetCellBelow(_physics, _hits, partView->GetTransform().GetPosition(), RayLength, world, cell)) {
                // Two parts above the same cell leave one mark, so the number of marked cells can
                // be lower than the number of parts.
                EcsFactory::GetOrCreate<UnderFigure>(cell, world);
            }
        }
    }
}

void CanCompleteCellSystem::Run(engine::ecs::Systems&) {
    auto& world = _world.Value();
    auto& holders = world.GetPool<MonoQuadrelFigureHolder>();
    for (const engine::ecs::Entity figure : _moving.Value()) {
        const auto* view = holders.Get(figure).Value.Get();
        // All or nothing: a figure of 4 parts with 3 free cells below marks none of them. A part
        // beyond the field or over a filled cell thus keeps the whole figure from being placeable.
        if (view == nullptr || static_cast<int>(view->Parts().size()) != _freeUnder->GetEntitiesCount()) continue;
        for (const engine::ecs::Entity cell : _freeUnder->GetRawEntities()) {
            EcsFactory::GetOrCreate<CanCompleteCell>(cell, world);
        }
    }
}

} // namespace Core::Quadrels
