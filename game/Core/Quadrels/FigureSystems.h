/*
 * Declares the ECS systems that fill slots with figures, drag them, test the cells beneath and
 * place or return them. The systems hold no reference to one another: work passes between them as
 * request and marker components in the world, and each filter decides what its system sees.
 * IsMoving singles out a figure being dragged, while UnderFigure and CanCompleteCell tie the cell
 * test to placement. A system that reads such marks depends on whatever writes them having run
 * first.
 */
#pragma once
#include "Common/Ecs/Commons/CommonComponents.h"
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Ecs/ViewComponents.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/ExpViewService.h"
#include "Core/Quadrels/FigureFactory.h"
#include "Core/Quadrels/FigureService.h"
#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Core/Quadrels/MoveFigureService.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFactory.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"
#include "UI/UIMainService.h"

#include "Infrastructure/ICoroutineRunner.h"
#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <span>

namespace Core::Quadrels {

using engine::ecs::Exc;
using engine::ecs::FilterInject;
using engine::ecs::Inc;

// Builds the field at the scene's board point.
class InitFieldSystem final : public engine::ecs::IEcsInitSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<QuadrelFactory, Common::Ecs::Shared::SharedDataProvider>;
    InitFieldSystem(QuadrelFactory& factory, Common::Ecs::Shared::SharedDataProvider& shared)
        : _factory(factory), _shared(shared) {}
    void Init(engine::ecs::Systems& systems) override;

private:
    QuadrelFactory& _factory;
    Common::Ecs::Shared::SharedDataProvider& _shared;
};

// Forgets the field in the pass the destroy pipeline takes it.
class QuadrelFieldDestroySystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<QuadrelFieldProvider>;
    explicit QuadrelFieldDestroySystem(QuadrelFieldProvider& provider) : _provider(provider) {}
    void Run(engine::ecs::Systems&) override {
        // A count test instead of a loop: clearing the pointer once is enough however many fields
        // match. It has to run while the dying entity still carries Destroy, because afterwards
        // the filter is empty and the provider would keep pointing at a field that is gone.
        if (_filter->GetEntitiesCount() > 0) _provider.SetField(nullptr);
    }

private:
    QuadrelFieldProvider& _provider;
    // All three components are required, so a destroyed Quadrel that is not a Field leaves the
    // provider alone.
    FilterInject<Inc<Quadrel, Field, Common::Ecs::Destroy::Destroy>> _filter{this};
};

class InitFigureSlotSystem final : public engine::ecs::IEcsInitSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<FigureFactory, Common::Ecs::Shared::SharedDataProvider>;
    InitFigureSlotSystem(FigureFactory& factory, Common::Ecs::Shared::SharedDataProvider& shared)
        : _factory(factory), _shared(shared) {}
    void Init(engine::ecs::Systems& systems) override;

private:
    FigureFactory& _factory;
    Common::Ecs::Shared::SharedDataProvider& _shared;
};

// Fills the free slots while blocks last, once the request's timer is due.
class SpawnFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<FigureFactory, FigureService, Inventories::InventoryService,
                                  Infrastructure::AssetProvider, Levels::LevelService, ::UI::UIMainService,
                                  Infrastructure::CameraProvider, Infrastructure::ICoroutineRunner>;
    // The parameters keep the types and order of the Deps list above. They are stored as
    // references, so every service has to outlive the system.
    SpawnFigureSystem(FigureFactory& factory, FigureService& figures, Inventories::InventoryService& inventory,
                      Infrastructure::AssetProvider& assets, Levels::LevelService& levels, ::UI::UIMainService& uiMain,
                      Infrastructure::CameraProvider& cameras, Infrastructure::ICoroutineRunner& routines)
        : _factory(factory), _figures(figures), _inventory(inventory), _assets(assets), _levels(levels),
          _uiMain(uiMain), _cameras(cameras), _routines(routines) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    void StartSpawnAnimation(engine::ecs::Entity figure);
    [[nodiscard]] engine::ecs::Entity ChooseFreeSlot() const;

    FigureFactory& _factory;
    FigureService& _figures;
    Inventories::InventoryService& _inventory;
    Infrastructure::AssetProvider& _assets;
    Levels::LevelService& _levels;
    ::UI::UIMainService& _uiMain;
    Infrastructure::CameraProvider& _cameras;
    Infrastructure::ICoroutineRunner& _routines;
    // A request matches only once it also carries TimerDone; until then this system does not see
    // it, which is what delays the spawn.
    FilterInject<Inc<TrySpawnFigureRequest, Common::Ecs::Commons::TimerDone>> _requests{this};
    FilterInject<Inc<Quadrel, Figure, MonoQuadrelFigureHolder>> _figureFilter{this};
    // A slot is free exactly when it has no FigureHolder, so adding that component takes it out of
    // this filter: of three indexed slots with one holder, two remain. Mind this when filling a
    // slot while walking the set.
    FilterInject<Inc<FigureSlot, SlotIndex>, Exc<FigureHolder>> _freeSlots{this};
    engine::ecs::WorldInject _world{this};
};

class StartMoveFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<MoveFigureService, QuadrelHintService>;
    StartMoveFigureSystem(MoveFigureService& move, QuadrelHintService& hints) : _move(move), _hints(hints) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    MoveFigureService& _move;
    QuadrelHintService& _hints;
    FilterInject<Inc<StartMoveFigureRequest>> _requests{this};
    engine::ecs::WorldInject _world{this};
};

class MoveFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<MoveFigureService>;
    explicit MoveFigureSystem(MoveFigureService& move) : _move(move) {}
    void Run(engine::ecs::Systems&) override {
        // The filter is walked live, so nothing reached from MoveFigure may add or remove the
        // listed components on these figures, or the set would change under the loop.
        for (const auto figure : _filter.Value()) _move.MoveFigure(figure, _world.Value());
    }

private:
    MoveFigureService& _move;
    // Being marked IsMoving is not enough: a figure without StartMovePosition or StartMoveLerp is
    // skipped.
    FilterInject<Inc<Figure, Quadrel, IsMoving, StartMovePosition, Common::Ecs::TransformComponent, StartMoveLerp>>
        _filter{this};
    engine::ecs::WorldInject _world{this};
};

// On the lift: placed when every part lies over its own free cell, else back to the slot.
class EndMoveFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Common::Ecs::Inputs::PlayerInputProvider>;
    explicit EndMoveFigureSystem(Common::Ecs::Inputs::PlayerInputProvider& input) : _input(input) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    Common::Ecs::Inputs::PlayerInputProvider& _input;
    // Unlike the filter of MoveFigureSystem, this one does not ask for StartMovePosition or
    // StartMoveLerp, but it does require the figure's view holder.
    FilterInject<Inc<Figure, Quadrel, IsMoving, Common::Ecs::TransformComponent, MonoQuadrelFigureHolder>> _filter{this};
    // Matches by the mark alone, with no tie to a figure, so a mark left from an earlier pass
    // would match here as well.
    FilterInject<Inc<CanCompleteCell>> _fillable{this};
    engine::ecs::WorldInject _world{this};
};

class ReturnFigureToSlotSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<FigureService>;
    explicit ReturnFigureToSlotSystem(FigureService& figures) : _figures(figures) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    FigureService& _figures;
    FilterInject<Inc<ReturnFigureToSlotRequest>> _requests{this};
    engine::ecs::WorldInject _world{this};
};

class PlaceFigureToFieldSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<FigureService, PlayerLevels::ExpService, PlayerLevels::ExpViewService,
                                  Infrastructure::AssetProvider, Infrastructure::CameraProvider, QuadrelHintService>;
    PlaceFigureToFieldSystem(FigureService& figures, PlayerLevels::ExpService& exp,
                             PlayerLevels::ExpViewService& expView, Infrastructure::AssetProvider& assets,
                             Infrastructure::CameraProvider& cameras, QuadrelHintService& hints)
        : _figures(figures), _exp(exp), _expView(expView), _assets(assets), _cameras(cameras), _hints(hints) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    // Handles one request. It comes by reference, so if it is read straight from the component
    // pool, its entity must not be deleted before the last use of its data.
    void PlaceFigureToField(const PlaceFigureToFieldRequest& request);

    FigureService& _figures;
    PlayerLevels::ExpService& _exp;
    PlayerLevels::ExpViewService& _expView;
    Infrastructure::AssetProvider& _assets;
    Infrastructure::CameraProvider& _cameras;
    QuadrelHintService& _hints;
    FilterInject<Inc<PlaceFigureToFieldRequest>> _requests{this};
    FilterInject<Inc<Cell, Quadrel, CanCompleteCell>> _fillable{this};
    engine::ecs::WorldInject _world{this};
};

// The board cell of world whose collider a ray straight down from position meets first. hits is the
// caller's buffer, so a frame allocates nothing.
bool TryGetCellBelow(const engine::physics::PhysicsWorld& physics, std::span<engine::physics::RaycastHit> hits,
                     const glm::vec3& position, float rayLength, engine::ecs::World& world, engine::ecs::Entity& cell);

// One ray straight down from every part of every figure; the first cell hit is under it.
class CellUnderFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    // The most hits one ray can hand back. If more than four colliders lie under a part, the
    // buffer cannot hold them all, so stacking more layers on the board calls for a larger value.
    static constexpr int HitBufferSize = 4;
    // In scene units, measured from the part itself: a cell 3 below is within reach, one 12 below
    // is not. This limits how high a dragged figure may be lifted above the board.
    static constexpr float RayLength = 10;

    using Deps = engine::di::Deps<engine::physics::PhysicsWorld>;
    explicit CellUnderFigureSystem(const engine::physics::PhysicsWorld& physics) : _physics(physics) {}
    void Run(engine::ecs::Systems& systems) override;
    // The one buffer every ray fills.
    [[nodiscard]] const std::array<engine::physics::RaycastHit, HitBufferSize>& HitBuffer() const { return _hits; }

private:
    const engine::physics::PhysicsWorld& _physics;
    std::array<engine::physics::RaycastHit, HitBufferSize> _hits{};
    // IsMoving is not asked for, so figures resting in their slots are included;
    // CanCompleteCellSystem is the one that narrows its figures to the dragged ones.
    FilterInject<Inc<Figure, MonoQuadrelFigureHolder>> _figures{this};
    engine::ecs::WorldInject _world{this};
};

class CanCompleteCellSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    FilterInject<Inc<Figure, MonoQuadrelFigureHolder, IsMoving>> _moving{this};
    // Cells that are already filled drop out here: with a four-part figure over three free cells
    // and one filled cell, only three match. A matched cell does not tell which figure is above
    // it.
    FilterInject<Inc<UnderFigure, Quadrel, Cell>, Exc<IsCompletedCell>> _freeUnder{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Core::Quadrels
