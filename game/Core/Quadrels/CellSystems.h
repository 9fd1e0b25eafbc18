#pragma once
#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/ViewComponents.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/FigureService.h"
#include "Core/Quadrels/PossibleCompletedLinesService.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Core/Quadrels/QuadrelViews.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"
#include "Core/Quadrels/Blasts/BlastData.h"
#include "Infrastructure/AssetProvider.h"
#include "UI/UIMainService.h"

#include "engine/di/Deps.h"
#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/WorldInject.h"

#include <vector>

namespace Core::Quadrels {

using engine::ecs::Exc;
using engine::ecs::FilterInject;
using engine::ecs::Inc;

// Marks every cell of a line that would be full with the dragged figure's cells counted.
class CanCompleteLineCellSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Levels::LevelService>;
    explicit CanCompleteLineCellSystem(Levels::LevelService& levels) : _levels(levels) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    Levels::LevelService& _levels;
    CompletedCellCoordsCountData _counts;
    FilterInject<Inc<Cell, Coords>> _cells{this};
    engine::ecs::WorldInject _world{this};
};

// Refills the service's full rows and columns every frame.
class PossibleCompletedLinesSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<PossibleCompletedLinesService, Levels::LevelService>;
    PossibleCompletedLinesSystem(PossibleCompletedLinesService& lines, Levels::LevelService& levels)
        : _lines(lines), _levels(levels) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    PossibleCompletedLinesService& _lines;
    Levels::LevelService& _levels;
    FilterInject<Inc<Cell, Quadrel, Coords>> _cells{this};
};

// Empties every full line at once and hands the lines to the line collector.
class TryCompleteLinesSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<PossibleCompletedLinesService>;
    explicit TryCompleteLinesSystem(PossibleCompletedLinesService& lines) : _lines(lines) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    void TryCompleteLines();

    PossibleCompletedLinesService& _lines;
    FilterInject<Inc<TryCompleteLinesRequest>> _requests{this};
    FilterInject<Inc<Cell, Quadrel, IsCompletedCell, Coords>> _filled{this};
    engine::ecs::WorldInject _world{this};
};

// Each cleared cell moves on to the next background material.
class RestartCellSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Levels::LevelService>;
    explicit RestartCellSystem(Levels::LevelService& levels) : _levels(levels) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    Levels::LevelService& _levels;
    FilterInject<Inc<Cell, Quadrel, Restart, CellLayerMaterialIndex>> _cells{this};
    engine::ecs::WorldInject _world{this};
};

// When no figure can come and none on hand fits, empties a band of lines, and if still nothing
// fits, the cells under one figure at a random place.
class RemoveCompleteFromCellSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<FigureService, Levels::LevelService, QuadrelFieldProvider, ::UI::UIMainService>;
    RemoveCompleteFromCellSystem(FigureService& figures, Levels::LevelService& levels, QuadrelFieldProvider& field,
                                 ::UI::UIMainService& uiMain)
        : _figures(figures), _levels(levels), _field(field), _uiMain(uiMain) {}
    void Run(engine::ecs::Systems& systems) override;

    [[nodiscard]] bool CanPlaceAnyFigure() const;
    void RemoveCompleteFromCells();
    void RemoveCompleteFromLines();
    void RemoveCompleteFromCellsByFigure();
    void RemoveCompleteFromCells(const std::vector<engine::ecs::Entity>& cellEntityIds);

private:
    FigureService& _figures;
    Levels::LevelService& _levels;
    QuadrelFieldProvider& _field;
    ::UI::UIMainService& _uiMain;
    std::vector<engine::ecs::Entity> _list;
    FilterInject<Inc<Figure, Quadrel, MonoQuadrelFigureHolder>, Exc<Common::Ecs::Destroy::Destroy>> _figureSet{this};
    engine::ecs::WorldInject _world{this};
};

class UpdateCellViewSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    FilterInject<Inc<Cell, Quadrel, MonoQuadrelCellHolder>> _cells{this};
    FilterInject<Inc<Figure, MonoQuadrelFigureHolder, IsMoving>> _moving{this};
    engine::ecs::WorldInject _world{this};
};

class UpdateCellLayerMaterialSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Levels::LevelService>;
    explicit UpdateCellLayerMaterialSystem(Levels::LevelService& levels) : _levels(levels) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    Levels::LevelService& _levels;
    FilterInject<Inc<Cell, UpdateCellLayerMaterial, CellLayerMaterialIndex, MonoQuadrelCellHolder>> _cells{this};
    engine::ecs::WorldInject _world{this};
};

// The preview trigger once as a cell enters a would-complete line, the idle trigger once as it leaves.
class UpdateCanCompleteLineCellViewSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    void Run(engine::ecs::Systems& systems) override;

private:
    FilterInject<Inc<Cell, Quadrel, MonoQuadrelCellHolder, CanCompleteLine>, Exc<IsAnimating<CanCompleteLine>>> _entering{this};
    FilterInject<Inc<Cell, Quadrel, MonoQuadrelCellHolder, IsAnimating<CanCompleteLine>>, Exc<CanCompleteLine>> _leaving{this};
    engine::ecs::WorldInject _world{this};
};

class UpdateLineOutlineSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<PossibleCompletedLinesService>;
    explicit UpdateLineOutlineSystem(PossibleCompletedLinesService& lines) : _lines(lines) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    PossibleCompletedLinesService& _lines;
    FilterInject<Inc<LineOutline, MonoLineOutlineHolder, Common::Ecs::GameObjectComponent>> _outlines{this};
    engine::ecs::WorldInject _world{this};
};

// Empties the filled cells a placed bomb or rocket marked and hands them to the figure collector.
// Of several figures of one kind placed in one frame, the first carries the cells and their
// experience and the others nothing, so no cell pays twice.
class CompleteBySpecialFigureCellSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider>;
    explicit CompleteBySpecialFigureCellSystem(Infrastructure::AssetProvider& assets) : _assets(assets) {}
    void Run(engine::ecs::Systems& systems) override;

private:
    template <class TMark, class TKind>
    void TryComplete(engine::ecs::Filter& cells, engine::ecs::Filter& figures, SpecialFigures::SpecialFigureType type);

    Infrastructure::AssetProvider& _assets;
    std::vector<engine::ecs::Entity> _marked;
    FilterInject<Inc<Cell, Quadrel, CompleteByBomb>> _bombCells{this};
    FilterInject<Inc<Cell, Quadrel, CompleteByRocket>> _rocketCells{this};
    FilterInject<Inc<SpecialFigures::SpecialFigure, SpecialFigures::MonoSpecialFigureHolder, SpecialFigures::Bomb, WasPlace>>
        _bombs{this};
    FilterInject<Inc<SpecialFigures::SpecialFigure, SpecialFigures::MonoSpecialFigureHolder, SpecialFigures::Rocket, WasPlace>>
        _rockets{this};
    engine::ecs::WorldInject _world{this};
};

} // namespace Core::Quadrels
