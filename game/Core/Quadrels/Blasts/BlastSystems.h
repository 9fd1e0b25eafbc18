/*
 * Declares the ECS systems that take a special figure through drag, marking, release, return and
 * blast. Their filters work as a state machine: a figure without IsMoving and Destroy is new, one
 * with IsMoving is being dragged, and one with WasPlace sets off the blast. Request components
 * carry the outcome of the release to the systems that act on it. Cells take part through
 * UnderSpecialFigure, which the marking systems add and the release and blast systems read.
 * Services are held by reference and have to outlive the systems.
 */
#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/Inputs/PlayerInputProvider.h"
#include "Common/Ecs/ViewComponents.h"
#include "Core/PlayerLevels/ExpService.h"
#include "Core/PlayerLevels/ExpViewService.h"
#include "Core/Quadrels/Hints/QuadrelHintService.h"
#include "Core/Quadrels/MoveFigureService.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/Blasts/BombBlastService.h"
#include "Core/Quadrels/Blasts/RocketBlastService.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"
#include "Infrastructure/AssetProvider.h"
#include "Infrastructure/CameraProvider.h"
#include "Inventories/InventoryService.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

#include <array>
#include <vector>

namespace Core::Quadrels::SpecialFigures {

using engine::ecs::Exc;
using engine::ecs::FilterInject;
using engine::ecs::Inc;

// A new special figure follows the finger at once, without a pick-up. With no finger to follow
// (a collector's lock blanks the input while the panel's press still comes through) it goes back
// at once, its item refunded.
class StartMoveSpecialFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<MoveFigureService, QuadrelHintService>;
    StartMoveSpecialFigureSystem(MoveFigureService& move, QuadrelHintService& hints) : _move(move), _hints(hints) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    MoveFigureService& _move;
    // Told to end its hint only once a figure has really started to move; a failed start leaves
    // the hint alone.
    QuadrelHintService& _hints;
    // New means neither moving nor due for destruction. Without the Destroy exclusion a returned
    // figure, which has lost IsMoving, would match again and be picked up a second time.
    FilterInject<Inc<SpecialFigure>, Exc<IsMoving, Common::Ecs::Destroy::Destroy>> _new{this};
    engine::ecs::WorldInject _world{this};
};

// Moves each dragged figure once per run, through the same service that started it, and keeps no
// state of its own.
class MoveSpecialFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<MoveFigureService>;
    explicit MoveSpecialFigureSystem(MoveFigureService& move) : _move(move) {}
    void Run(engine::ecs::Systems&) override {
        for (const auto figure : _moving.Value()) _move.MoveFigure(figure, _world.Value());
    }

private:
    MoveFigureService& _move;
    // All five components are required, so a return stops the movement by removing IsMoving,
    // StartMovePosition and StartMoveLerp.
    FilterInject<Inc<SpecialFigure, IsMoving, StartMovePosition, Common::Ecs::TransformComponent, StartMoveLerp>> _moving{this};
    engine::ecs::WorldInject _world{this};
};

// One ray straight down from every special figure: the first cell it hits is under the figure.
class CellUnderSpecialFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    // Room for 4 hits per ray. The buffer is a member and is reused from ray to ray, so its
    // contents mean nothing once a ray has been dealt with.
    static constexpr int HitBufferSize = 4;
    // Measured from the figure's position: a cell farther away than 10 units gets no mark.
    static constexpr float RayLength = 10;

    using Deps = engine::di::Deps<engine::physics::PhysicsWorld>;
    explicit CellUnderSpecialFigureSystem(const engine::physics::PhysicsWorld& physics) : _physics(physics) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    const engine::physics::PhysicsWorld& _physics;
    std::array<engine::physics::RaycastHit, HitBufferSize> _hits{};
    // IsMoving is not asked for, so a figure's cell is marked even in a run in which the figure is
    // not being dragged.
    FilterInject<Inc<SpecialFigure, Common::Ecs::TransformComponent>> _figures{this};
    engine::ecs::WorldInject _world{this};
};

// Widens the marks to the cells the dragged bomb or rocket would clear.
class CellNearUnderSpecialFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<BombSpecialFigureService, RocketSpecialFigureService>;
    CellNearUnderSpecialFigureSystem(BombSpecialFigureService& bombs, RocketSpecialFigureService& rockets)
        : _bombs(bombs), _rockets(rockets) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    BombSpecialFigureService& _bombs;
    // Gets the figure's view holder besides the marked cells, as a rocket's reach depends on its
    // direction; the bomb service needs the cells alone.
    RocketSpecialFigureService& _rockets;
    // A scratch list, cleared and refilled for each figure; as a member it keeps its memory
    // between runs.
    std::vector<Common::Ecs::PackedEntityPtr> _under;
    FilterInject<Inc<SpecialFigure, IsMoving, MonoSpecialFigureHolder>> _moving{this};
    // The cells already marked are the starting points, so CellUnderSpecialFigureSystem has to run
    // first, or there is nothing to widen from.
    FilterInject<Inc<Quadrel, Cell, UnderSpecialFigure, Coords>> _cells{this};
    engine::ecs::WorldInject _world{this};
};

// On the lift: placed when any cell is marked, else back with its item refunded.
class EndMoveSpecialFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Common::Ecs::Inputs::PlayerInputProvider>;
    explicit EndMoveSpecialFigureSystem(Common::Ecs::Inputs::PlayerInputProvider& input) : _input(input) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    Common::Ecs::Inputs::PlayerInputProvider& _input;
    FilterInject<Inc<SpecialFigure, IsMoving, Common::Ecs::TransformComponent, MonoSpecialFigureHolder>> _moving{this};
    // Only counted, never walked: 0 marked cells lead to a return, 1 or more to a placement.
    FilterInject<Inc<UnderSpecialFigure>> _marked{this};
    engine::ecs::WorldInject _world{this};
};

// Consumes the return requests of a failed start as well as those of a lift away from the cells.
// It ends the drag, marks the figure for destruction and gives its item back; the request is
// deleted afterwards, so one request refunds at most one item.
class ReturnSpecialFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Inventories::InventoryService>;
    explicit ReturnSpecialFigureSystem(Inventories::InventoryService& inventory) : _inventory(inventory) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    Inventories::InventoryService& _inventory;
    FilterInject<Inc<ReturnSpecialFigureRequest>> _requests{this};
    engine::ecs::WorldInject _world{this};
};

// Pays the placement and asks for figures; the cells are cleared later in the frame.
class PlaceSpecialFigureToFieldSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<PlayerLevels::ExpService, PlayerLevels::ExpViewService, Infrastructure::AssetProvider,
                                  Infrastructure::CameraProvider>;
    PlaceSpecialFigureToFieldSystem(PlayerLevels::ExpService& exp, PlayerLevels::ExpViewService& expView,
                                    Infrastructure::AssetProvider& assets, Infrastructure::CameraProvider& cameras)
        : _exp(exp), _expView(expView), _assets(assets), _cameras(cameras) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    PlayerLevels::ExpService& _exp;
    PlayerLevels::ExpViewService& _expView;
    // Source of the exp for a placement, read from the settings in each run rather than kept here.
    Infrastructure::AssetProvider& _assets;
    // Needed only to turn the figure's world position into the screen point where the exp flight
    // starts.
    Infrastructure::CameraProvider& _cameras;
    FilterInject<Inc<PlaceSpecialFigureToFieldRequest>> _requests{this};
    engine::ecs::WorldInject _world{this};
};

// With a bomb placed this frame, every marked cell is to be cleared by a bomb.
class BombFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    // Requires WasPlace, so a bomb still being dragged clears nothing, however many cells it has
    // marked.
    FilterInject<Inc<SpecialFigure, Bomb, WasPlace>> _placed{this};
    FilterInject<Inc<Quadrel, Cell, UnderSpecialFigure>> _marked{this};
    engine::ecs::WorldInject _world{this};
};

// One placed rocket is enough to give every marked cell CompleteByRocket; with none placed, the
// run ends before it touches the marks.
class RocketFigureSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    // Asks for the view holder too, unlike the bomb's filter; SpecialFigureFactory adds one to
    // each figure it makes, so such rockets match.
    FilterInject<Inc<SpecialFigure, Rocket, MonoSpecialFigureHolder, WasPlace>> _placed{this};
    FilterInject<Inc<Quadrel, Cell, UnderSpecialFigure>> _marked{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Core::Quadrels::SpecialFigures
