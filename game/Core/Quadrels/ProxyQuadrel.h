#pragma once
#include "Core/Quadrels/QuadrelConfig.h"

#include "engine/ecs/World.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Core::Quadrels {

// The board's geometry. Rows run toward -z, columns toward +x, round the grid's centre C.
struct ProxyQuadrel {
    // The centre of the cell at row 0, column 0.
    [[nodiscard]] static glm::vec3 GetStartCellPosition(const glm::vec3& centerPoint, const QuadrelConfig& config);
    [[nodiscard]] static glm::vec3 GetCellPosition(const glm::vec3& start, int row, int column,
                                                   const QuadrelConfig& config);
    // Over the middle of the line at the world height 0.02, with C taken from the first field view.
    [[nodiscard]] static glm::vec3 GetCenterLinePosition(bool isRow, int lineIndex, const QuadrelConfig& config,
                                                         engine::ecs::World& world);
    [[nodiscard]] static glm::vec3 GetCenterLinePosition(bool isRow, int lineIndex, const QuadrelConfig& config,
                                                         const glm::vec3& centerPoint);
    [[nodiscard]] static glm::vec2 GetLineSize(bool isRow, const QuadrelConfig& config);
};

} // namespace Core::Quadrels
