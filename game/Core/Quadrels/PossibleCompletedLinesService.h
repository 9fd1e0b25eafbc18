#pragma once
#include "Core/Quadrels/FigureSize.h"

#include "engine/ecs/Filter.h"
#include "engine/ecs/World.h"

#include <glm/vec2.hpp>

#include <set>
#include <unordered_map>

namespace Core::Quadrels {

struct CompletedCellCoordsCountData {
    std::unordered_map<int, int> RowsDictionary;
    std::unordered_map<int, int> ColumnsDictionary;
};

// The lines that are full this frame, counting filled cells and the cells the dragged figure would
// fill. Its sets and maps are made once and refilled.
class PossibleCompletedLinesService {
public:
    [[nodiscard]] std::set<int>& CompletedRows() { return _completedRows; }
    [[nodiscard]] std::set<int>& CompletedColumns() { return _completedColumns; }
    [[nodiscard]] const std::set<int>& CompletedRows() const { return _completedRows; }
    [[nodiscard]] const std::set<int>& CompletedColumns() const { return _completedColumns; }
    [[nodiscard]] CompletedCellCoordsCountData& GetCompletedCellCoordsCountData() { return _completedCellCoordsCountData; }
    [[nodiscard]] bool HasCompletedLines() const { return !_completedRows.empty() || !_completedColumns.empty(); }

    // Per row and column, the cells of the filter that are filled or fillable.
    static void UpdateCompletedCellCoordsCount(CompletedCellCoordsCountData& data, engine::ecs::Filter& cellFilter);
    static void UpdateCompletedCellCoordsCount(CompletedCellCoordsCountData& data, const FigureSize& figureSize,
                                               const glm::ivec2& startCoords);

private:
    std::set<int> _completedRows;
    std::set<int> _completedColumns;
    CompletedCellCoordsCountData _completedCellCoordsCountData;
};

} // namespace Core::Quadrels
