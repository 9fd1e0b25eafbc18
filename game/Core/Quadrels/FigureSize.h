#pragma once
#include <glm/vec2.hpp>

#include <string>
#include <vector>

namespace Core::Quadrels {

// A figure's shape: one (row, column) offset per part, in part order, from the shape's first row
// and first column. Rows grow toward -z, columns toward +x.
struct FigureSize {
    std::vector<glm::ivec2> Coords;
    int MaxRowCoord = -1;
    int MaxColumnCoord = -1;

    void Clear() {
        Coords.clear();
        MaxRowCoord = -1;
        MaxColumnCoord = -1;
    }

    // From the parts' world (x, z) points, one part width and depth apart: offsets truncate toward
    // zero from the leftmost x and the largest z.
    [[nodiscard]] static FigureSize FromPartPoints(const std::vector<glm::vec2>& partPointsXZ, float unitWidth,
                                                   float unitDepth);
};

// A figure template's drawing in the resources: one text a row, '#' a part, '.' a gap.
struct FigureShape {
    std::vector<std::string> Rows;

    // Parts in reading order (rows top down, each left to right).
    [[nodiscard]] std::vector<glm::ivec2> PartCells() const;

    template <class V>
    void Fields(V& v) {
        v("Rows", Rows);
    }
};

} // namespace Core::Quadrels
