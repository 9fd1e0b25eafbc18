/*
 * Converts figure shapes into (row, column) offsets, either from the world points of the parts or
 * from a text drawing.
 */
#include "Core/Quadrels/FigureSize.h"

#include <algorithm>
#include <limits>

namespace Core::Quadrels {

FigureSize FigureSize::FromPartPoints(const std::vector<glm::vec2>& partPointsXZ, float unitWidth, float unitDepth) {
    FigureSize size;
    // The maxima stay at -1, which marks a shape without parts.
    if (partPointsXZ.empty()) return size;
    float startX = std::numeric_limits<float>::max();
    // lowest() is the most negative float; min() would be a tiny positive number and wrong for
    // points with negative z.
    float startZ = std::numeric_limits<float>::lowest();
    for (const glm::vec2& p : partPointsXZ) {
        startX = std::min(startX, p.x);
        startZ = std::max(startZ, p.y);
    }
    for (const glm::vec2& p : partPointsXZ) {
        const int column = static_cast<int>((p.x - startX) / unitWidth);
        // For points (0, 0), (1, 0) and (0, -1) with unit size 1, the start is (0, 0) and the
        // offsets are (0, 0), (0, 1) and (1, 0).
        const int row = static_cast<int>(-(p.y - startZ) / unitDepth);
        size.Coords.emplace_back(row, column);
        size.MaxRowCoord = std::max(size.MaxRowCoord, row);
        size.MaxColumnCoord = std::max(size.MaxColumnCoord, column);
    }
    return size;
}

std::vector<glm::ivec2> FigureShape::PartCells() const {
    std::vector<glm::ivec2> cells;
    for (std::size_t row = 0; row < Rows.size(); ++row) {
        // Rows may differ in length, as each is measured by itself.
        for (std::size_t column = 0; column < Rows[row].size(); ++column) {
            if (Rows[row][column] == '#') cells.emplace_back(static_cast<int>(row), static_cast<int>(column));
        }
    }
    return cells;
}

} // namespace Core::Quadrels
