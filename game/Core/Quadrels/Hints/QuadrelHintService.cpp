/*
 * Times the player's hesitation and lights up a suggested placement. UpdateTimers feeds two
 * timers, and either one running out calls StartHint, which tries dragged figures first and then
 * the slots in index order. For each candidate, TryStartHint gathers the legal starts, prefers one
 * that completes a line and otherwise takes the one with the best contact score, then has the view
 * service light the figure and cells. The flag _isDuringHint holds the timers from then on, until
 * EndHint clears the display and restarts them.
 */
#include "Core/Quadrels/Hints/QuadrelHintService.h"

#include "Core/Quadrels/Blasts/BlastComponents.h"

#include "Common/Configs/DebugConfig.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelViews.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <climits>
#include <string>

namespace Core::Quadrels {

using Common::Ecs::EcsFactory;

// ---- Views ----

void QuadrelHintViewService::ShowFigureHint(engine::ecs::Entity figureEntityId) {
    auto& holders = _sharedDataProvider.World().GetPool<MonoQuadrelFigureHolder>();
    if (!holders.Has(figureEntityId)) return;
    if (auto* view = holders.Get(figureEntityId).Value.Get()) view->UpdateHints(true);
}

// The start must be one where the whole figure fits, as TryStartHint ensures: the result of At is
// used without a Contains test. Each part is an offset, so start (2, 3) with part (1, 0) lights
// cell (3, 3).
void QuadrelHintViewService::ShowCellHints(const glm::ivec2& startCoords, const FigureSize& figureSize) {
    const FieldCells* cells = _quadrelFieldProvider.GetFieldCells();
    if (cells == nullptr) return;
    auto& world = _sharedDataProvider.World();
    auto& holders = world.GetPool<MonoQuadrelCellHolder>();
    for (const glm::ivec2& part : figureSize.Coords) {
        const engine::ecs::Entity cell = cells->At(startCoords.x + part.x, startCoords.y + part.y)->Entity.Id;
        if (holders.Has(cell)) {
            if (auto* view = holders.Get(cell).Value.Get()) {
                if (auto* hint = view->HintGO.Get()) hint->SetActive(true);
            }
        }
        // HideCellHints finds the lit cells by this tag; a cell lit without it would stay lit.
        EcsFactory::GetOrCreate<IsHint>(cell, world);
    }
}

void QuadrelHintViewService::HideFigureHints() {
    auto& world = _sharedDataProvider.World();
    auto& holders = world.GetPool<MonoQuadrelFigureHolder>();
    // Every figure is switched off, not just the shown one, so this works even though EndHint has
    // already forgotten which figure that was.
    for (const engine::ecs::Entity figure : world.Filter<MonoQuadrelFigureHolder>().End()) {
        if (auto* view = holders.Get(figure).Value.Get()) view->UpdateHints(false);
    }
}

void QuadrelHintViewService::HideCellHints() {
    auto& world = _sharedDataProvider.World();
    auto& filter = world.Filter<Cell, IsHint, MonoQuadrelCellHolder>().End();
    auto& holders = world.GetPool<MonoQuadrelCellHolder>();
    // Removing the tag takes the cell out of the filter: walk a copy.
    const std::vector<engine::ecs::Entity> lit(filter.GetRawEntities().begin(), filter.GetRawEntities().end());
    for (const engine::ecs::Entity cell : lit) {
        // The tag goes before the view is looked up, so a cell whose view is gone loses it too.
        EcsFactory::Del<IsHint>(cell, world);
        if (auto* view = holders.Get(cell).Value.Get()) {
            if (auto* hint = view->HintGO.Get()) hint->SetActive(false);
        }
    }
}

// ---- Contacts ----

glm::ivec2 FigureCellContactsService::GetStartCoordsWithMaxCellContacts(const FigureSize& figureSize,
                                                                        const std::vector<glm::ivec2>& startCoords) const {
    const auto& debug = _assetProvider.Settings().DebugConfig;
    const bool log = debug && debug->IsDebugHintContacts;
    glm::ivec2 best{0, 0};
    int max = INT_MIN;
    for (const glm::ivec2& start : startCoords) {
        const int contacts = GetCellContacts(figureSize, start);
        if (log) {
            engine::core::Log::Message("contacts = " + std::to_string(contacts) + "; startCoords = (" +
                                       std::to_string(start.x) + ", " + std::to_string(start.y) + ")");
        }
        // Strictly greater, so ties keep the earlier start: with scores 5, 7, 7 the second one
        // wins.
        if (contacts > max) {
            best = start;
            max = contacts;
        }
    }
    return best;
}

// Adds up the four neighbours of every part, so a filled cell touching two parts counts twice.
// Example: a one-part figure at corner (0, 0) gets 1 + 1 for the two edges, and 2 more if (1, 0)
// is filled, 4 in all.
int FigureCellContactsService::GetCellContacts(const FigureSize& figureSize, const glm::ivec2& startCoords) const {
    static constexpr std::array<glm::ivec2, 4> Directions{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};
    int sum = 0;
    for (const glm::ivec2& part : figureSize.Coords) {
        for (const glm::ivec2& direction : Directions) {
            sum += GetContactsFromNearCell(startCoords, startCoords + part, figureSize, direction);
        }
    }
    return sum;
}

int FigureCellContactsService::GetContactsFromNearCell(const glm::ivec2& startCoords, const glm::ivec2& cellCoords,
                                                       const FigureSize& figureSize, const glm::ivec2& direction) const {
    const glm::ivec2 near = cellCoords + direction;
    if (FigureService::IsFigureCell(startCoords, figureSize, near)) return 0;
    const glm::ivec2 size = _levelService.GetQuadrelConfig().FieldSize;
    // Tested before the cell lookup, which then only sees coordinates inside the field. With a
    // width of 8, x of -1 or 8 is an edge.
    if (near.x < 0 || near.x >= size.x || near.y < 0 || near.y >= size.y) return 1;
    const FieldCells* cells = _quadrelFieldProvider.GetFieldCells();
    // A hole inside the field is neither edge nor filled neighbour and scores nothing.
    if (cells == nullptr || !cells->Contains(near.x, near.y)) return 0;
    return EcsFactory::Has<IsCompletedCell>(cells->At(near.x, near.y)->Entity) ? 2 : 0;
}

// ---- Timers and choice ----

void QuadrelHintService::UpdateTimers() {
    // This return and the ones below leave the timers untouched, so time already waited is kept
    // and counting resumes where it stopped.
    if (_isDuringHint) return;
    auto& world = _sharedDataProvider.World();
    if (world.Filter<CoreStateMachines::QuadrelState>().End().GetEntitiesCount() == 0) return;
    if (world.Filter<Figure>().End().GetEntitiesCount() == 0) return;
    // A bomb or rocket out of its button holds the timers.
    if (world.Filter<SpecialFigures::SpecialFigure>().End().GetEntitiesCount() != 0) return;
    const float delta = engine::core::Time::DeltaTime();
    const auto start = [this] { StartHint(); };
    _pickUpFigureHintTimer.TryUpdateWait(delta, start);
    _placeFigureHintTimer.TryUpdateWait(delta, start);
}

// Also works with no hint showing: the display is simply cleared again and both waits start over
// from zero.
void QuadrelHintService::EndHint() {
    _isDuringHint = false;
    _shownFigure.reset();
    _quadrelHintViewService.HideFigureHints();
    _quadrelHintViewService.HideCellHints();
    RestartPickUpFigureHintTimer();
    RestartPlaceFigureHintTimer();
}

void QuadrelHintService::RestartPickUpFigureHintTimer() {
    _pickUpFigureHintTimer.Clear();
    // The delay is read at every restart, so a change of level configuration takes effect from the
    // next wait.
    _pickUpFigureHintTimer.SetMaxWaitTime(_levelService.GetQuadrelConfig().PickUpFigureHintDelay);
    _pickUpFigureHintTimer.Start();
}

void QuadrelHintService::RestartPlaceFigureHintTimer() {
    _placeFigureHintTimer.Clear();
    _placeFigureHintTimer.SetMaxWaitTime(_levelService.GetQuadrelConfig().PlaceFigureToFieldHintDelay);
    _placeFigureHintTimer.Start();
}

void QuadrelHintService::StartHint() {
    // Set before the search and left set even if no figure fits, so the search is not repeated
    // until EndHint.
    _isDuringHint = true;
    auto& world = _sharedDataProvider.World();
    for (const engine::ecs::Entity figure : world.Filter<Figure, IsMoving>().End()) {
        if (TryStartHint(figure)) return;
    }
    // The slots in ascending index, each asked once.
    auto& slots = world.Filter<FigureSlot, FigureHolder>().End();
    auto& indices = world.GetPool<SlotIndex>();
    auto& holders = world.GetPool<FigureHolder>();
    // Ascending order without sorting: each pass picks the smallest index above the previous one,
    // so slots 2, 0, 1 are visited as 0, 1, 2. Of slots sharing an index, only the first met is
    // asked.
    int previous = INT_MIN;
    while (true) {
        engine::ecs::Entity next = 0;
        int nextIndex = INT_MAX;
        bool found = false;
        for (const engine::ecs::Entity slot : slots) {
            const int index = indices.Has(slot) ? indices.Get(slot).Value : 0;
            if (index > previous && index < nextIndex) {
                next = slot;
                nextIndex = index;
                found = true;
            }
        }
        if (!found) return;
        // Must advance before the continues below, or a slot whose figure is gone would be picked
        // again forever.
        previous = nextIndex;
        const auto& figure = holders.Get(next).Value;
        engine::ecs::World* figureWorld = nullptr;
        engine::ecs::Entity entity = 0;
        if (figure == nullptr || !figure->Entity.Unpack(figureWorld, entity)) continue;
        // Dragged figures had their turn in the first loop.
        if (EcsFactory::Has<IsMoving>(entity, world)) continue;
        if (TryStartHint(entity)) return;
    }
}

bool QuadrelHintService::TryStartHint(engine::ecs::Entity figureEntityId) {
    auto& holders = _sharedDataProvider.World().GetPool<MonoQuadrelFigureHolder>();
    if (!holders.Has(figureEntityId)) return false;
    const auto* view = holders.Get(figureEntityId).Value.Get();
    if (view == nullptr) return false;
    const FigureSize& shape = view->GetFigureSize();
    const std::vector<glm::ivec2> starts = _figureService.GetAllCanPlaceStartCoords(shape);
    // The contact search would answer (0, 0) for an empty list, which would look like a real
    // place. Nothing is shown yet, so the caller can try the next figure.
    if (starts.empty()) return false;
    glm::ivec2 start{0, 0};
    if (!TryGetCanCollectLineStartCoords(shape, starts, start)) {
        start = _figureCellContactsService.GetStartCoordsWithMaxCellContacts(shape, starts);
    }
    _quadrelHintViewService.ShowFigureHint(figureEntityId);
    _quadrelHintViewService.ShowCellHints(start, shape);
    // Packed so that TryGetShownHint can notice when the figure no longer exists.
    _shownFigure = _sharedDataProvider.World().PackEntityWithWorld(figureEntityId);
    _shownStart = start;
    return true;
}

bool QuadrelHintService::TryGetShownHint(engine::ecs::Entity& figure, glm::ivec2& startCoords) const {
    engine::ecs::World* world = nullptr;
    if (!_shownFigure || !_shownFigure->Unpack(world, figure)) return false;
    startCoords = _shownStart;
    return true;
}

bool QuadrelHintService::TryGetCanCollectLineStartCoords(const FigureSize& figureSize,
                                                         const std::vector<glm::ivec2>& startCoords, glm::ivec2& result) {
    // Only the board's filled cells: the figure is added at each start, so its own fillable marks
    // (while it is dragged) would count it twice.
    auto& world = _sharedDataProvider.World();
    auto& coords = world.GetPool<Coords>();
    _boardCounts.RowsDictionary.clear();
    _boardCounts.ColumnsDictionary.clear();
    for (const engine::ecs::Entity cell : world.Filter<Cell, Quadrel, Coords, IsCompletedCell>().End()) {
        const glm::ivec2 at = coords.Get(cell).Value;
        // A row here is all cells with the same x, so it is as long as the field's y size; that is
        // why rows are compared with size.y below and columns with size.x. On a 5 by 6 field, a
        // row with 4 filled cells is completed by a figure adding 2.
        ++_boardCounts.RowsDictionary[at.x];
        ++_boardCounts.ColumnsDictionary[at.y];
    }
    const glm::ivec2 size = _levelService.GetQuadrelConfig().FieldSize;
    const auto completes = [](const std::unordered_map<int, int>& board, const std::unordered_map<int, int>& figure,
                              int length) {
        for (const auto& [line, count] : figure) {
            const auto it = board.find(line);
            if (it != board.end() && it->second + count == length) return true;
        }
        return false;
    };
    for (const glm::ivec2& start : startCoords) {
        PossibleCompletedLinesService::UpdateCompletedCellCoordsCount(_figureCounts, figureSize, start);
        if (completes(_boardCounts.RowsDictionary, _figureCounts.RowsDictionary, size.y) ||
            completes(_boardCounts.ColumnsDictionary, _figureCounts.ColumnsDictionary, size.x)) {
            // The first start that completes a line wins; neither the number of lines nor the
            // contacts are compared.
            result = start;
            return true;
        }
    }
    result = {0, 0};
    return false;
}

} // namespace Core::Quadrels
