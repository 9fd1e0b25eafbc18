/*
 * Counts cells per row and per column, either for the cells of a filter or for a figure's parts
 * laid at given coordinates. Both overloads refill the caller's maps, so the two results can be
 * compared line by line. A line without counted cells has no key, which a reader must treat as
 * zero.
 */
#include "Core/Quadrels/PossibleCompletedLinesService.h"

#include "Core/Quadrels/QuadrelComponents.h"

namespace Core::Quadrels {

void PossibleCompletedLinesService::UpdateCompletedCellCoordsCount(CompletedCellCoordsCountData& data,
                                                                   engine::ecs::Filter& cellFilter) {
    data.RowsDictionary.clear();
    data.ColumnsDictionary.clear();
    auto& world = cellFilter.GetWorld();
    auto& filled = world.GetPool<IsCompletedCell>();
    auto& fillable = world.GetPool<CanCompleteCell>();
    auto& coords = world.GetPool<Coords>();
    for (const engine::ecs::Entity cell : cellFilter.GetRawEntities()) {
        // One test for both tags, so a cell carrying both still counts once.
        if (!filled.Has(cell) && !fillable.Has(cell)) continue;
        const glm::ivec2 at = coords.Get(cell).Value;
        ++data.RowsDictionary[at.x];
        ++data.ColumnsDictionary[at.y];
    }
}

void PossibleCompletedLinesService::UpdateCompletedCellCoordsCount(CompletedCellCoordsCountData& data,
                                                                   const FigureSize& figureSize,
                                                                   const glm::ivec2& startCoords) {
    data.RowsDictionary.clear();
    data.ColumnsDictionary.clear();
    // Parts are offsets from startCoords: parts {0,0} and {0,1} at {2,3} give row 2 a count of 2
    // and columns 3 and 4 a count of 1 each.
    for (const glm::ivec2& part : figureSize.Coords) {
        ++data.RowsDictionary[startCoords.x + part.x];
        ++data.ColumnsDictionary[startCoords.y + part.y];
    }
}

} // namespace Core::Quadrels
