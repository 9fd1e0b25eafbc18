#pragma once
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Common/Times/WaitTimeLogic.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/FigureService.h"
#include "Core/Quadrels/FigureSize.h"
#include "Core/Quadrels/PossibleCompletedLinesService.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/di/Deps.h"
#include "engine/di/ITickable.h"

#include <glm/vec2.hpp>

#include <optional>
#include <vector>

namespace Core::Quadrels {

// Shows and hides where a figure would go: the figure's own hint view and the lit cells.
class QuadrelHintViewService {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider, QuadrelFieldProvider>;
    QuadrelHintViewService(Common::Ecs::Shared::SharedDataProvider& shared, QuadrelFieldProvider& field)
        : _sharedDataProvider(shared), _quadrelFieldProvider(field) {}

    void ShowFigureHint(engine::ecs::Entity figureEntityId);
    void ShowCellHints(const glm::ivec2& startCoords, const FigureSize& figureSize);
    void HideFigureHints();
    void HideCellHints();

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    QuadrelFieldProvider& _quadrelFieldProvider;
};

// How snugly a figure would sit: 2 per filled neighbour, 1 per board edge, over every part.
class FigureCellContactsService {
public:
    using Deps = engine::di::Deps<QuadrelFieldProvider, Levels::LevelService, FigureService, Infrastructure::AssetProvider>;
    FigureCellContactsService(QuadrelFieldProvider& field, Levels::LevelService& levels, FigureService& figures,
                              Infrastructure::AssetProvider& assets)
        : _quadrelFieldProvider(field), _levelService(levels), _figureService(figures), _assetProvider(assets) {}

    // The first start with the highest score; (0, 0) with no start.
    [[nodiscard]] glm::ivec2 GetStartCoordsWithMaxCellContacts(const FigureSize& figureSize,
                                                               const std::vector<glm::ivec2>& startCoords) const;
    [[nodiscard]] int GetCellContacts(const FigureSize& figureSize, const glm::ivec2& startCoords) const;
    [[nodiscard]] int GetContactsFromNearCell(const glm::ivec2& startCoords, const glm::ivec2& cellCoords,
                                              const FigureSize& figureSize, const glm::ivec2& direction) const;

private:
    QuadrelFieldProvider& _quadrelFieldProvider;
    Levels::LevelService& _levelService;
    FigureService& _figureService;
    Infrastructure::AssetProvider& _assetProvider;
};

// Times the hesitation on the board and, when it lasts, shows where a figure fits best: a place
// that completes a line, else the snuggest one. Idle until the first EndHint.
class QuadrelHintService final : public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<QuadrelHintViewService, Levels::LevelService, Common::Ecs::Shared::SharedDataProvider,
                                  FigureService, PossibleCompletedLinesService, FigureCellContactsService>;
    QuadrelHintService(QuadrelHintViewService& view, Levels::LevelService& levels,
                       Common::Ecs::Shared::SharedDataProvider& shared, FigureService& figures,
                       PossibleCompletedLinesService& lines, FigureCellContactsService& contacts)
        : _quadrelHintViewService(view), _levelService(levels), _sharedDataProvider(shared), _figureService(figures),
          _possibleCompletedLinesService(lines), _figureCellContactsService(contacts) {}

    void Tick() override { UpdateTimers(); }
    void UpdateTimers();

    void EndHint();
    void RestartPickUpFigureHintTimer();
    void RestartPlaceFigureHintTimer();

    void StartHint();
    bool TryStartHint(engine::ecs::Entity figureEntityId);
    bool TryGetCanCollectLineStartCoords(const FigureSize& figureSize, const std::vector<glm::ivec2>& startCoords,
                                         glm::ivec2& result);

    [[nodiscard]] bool IsDuringHint() const { return _isDuringHint; }
    // The figure whose hint shows, and where; false while none shows.
    [[nodiscard]] bool TryGetShownHint(engine::ecs::Entity& figure, glm::ivec2& startCoords) const;
    [[nodiscard]] const Common::Times::WaitTimeLogic& PickUpFigureHintTimer() const { return _pickUpFigureHintTimer; }
    [[nodiscard]] const Common::Times::WaitTimeLogic& PlaceFigureHintTimer() const { return _placeFigureHintTimer; }

private:
    QuadrelHintViewService& _quadrelHintViewService;
    Levels::LevelService& _levelService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    FigureService& _figureService;
    PossibleCompletedLinesService& _possibleCompletedLinesService;
    FigureCellContactsService& _figureCellContactsService;
    Common::Times::WaitTimeLogic _pickUpFigureHintTimer;
    Common::Times::WaitTimeLogic _placeFigureHintTimer;
    bool _isDuringHint = false;
    std::optional<engine::ecs::PackedEntityWithWorld> _shownFigure;
    glm::ivec2 _shownStart{0, 0};
    // Made once and refilled on every line test.
    CompletedCellCoordsCountData _boardCounts;
    CompletedCellCoordsCountData _figureCounts;
};

} // namespace Core::Quadrels
