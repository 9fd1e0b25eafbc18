/*
 * Turns rows, columns and whole lines into world positions and sizes. FieldSize.x is the number of
 * rows and runs along z, while FieldSize.y is the number of columns and runs along x, so the axes
 * cross over in every formula. Cell positions build on the start cell, and line centres are worked
 * out from the grid's centre directly.
 */
#include "Core/Quadrels/ProxyQuadrel.h"

#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelViews.h"

namespace Core::Quadrels {

glm::vec3 ProxyQuadrel::GetStartCellPosition(const glm::vec3& c, const QuadrelConfig& config) {
    const glm::vec2 cell = config.CellSize;
    const auto rows = static_cast<float>(config.FieldSize.x);
    const auto columns = static_cast<float>(config.FieldSize.y);
    // Half the board out from the centre, then half a cell back in. With 8 columns of width 1
    // round x = 0 this gives 0.5 - 4 = -3.5.
    return {c.x + cell.x / 2 - cell.x * columns / 2, c.y, c.z - cell.y / 2 + cell.y * rows / 2};
}

glm::vec3 ProxyQuadrel::GetCellPosition(const glm::vec3& start, int row, int column, const QuadrelConfig& config) {
    return {start.x + config.CellSize.x * static_cast<float>(column), start.y,
            start.z - config.CellSize.y * static_cast<float>(row)};
}

glm::vec3 ProxyQuadrel::GetCenterLinePosition(bool isRow, int lineIndex, const QuadrelConfig& config,
                                              engine::ecs::World& world) {
    glm::vec3 center{0.0F};
    auto& holders = world.GetPool<MonoQuadrelFieldHolder>();
    for (engine::ecs::Entity entity = 0; entity < world.GetEntitiesCount(); ++entity) {
        if (!world.IsEntityAlive(entity) || !holders.Has(entity)) continue;
        if (const auto* field = holders.Get(entity).Value.Get(); field != nullptr && field->CenterPoint.Get() != nullptr) {
            center = field->CenterPoint->GetPosition();
        }
        // The first live holder ends the search even if its view or centre point is missing; the
        // centre then stays at the origin.
        break;
    }
    return GetCenterLinePosition(isRow, lineIndex, config, center);
}

glm::vec3 ProxyQuadrel::GetCenterLinePosition(bool isRow, int lineIndex, const QuadrelConfig& config,
                                              const glm::vec3& c) {
    const auto index = static_cast<float>(lineIndex);
    if (isRow) {
        // The 0.5 aims at the middle of the line: row 0 of 8 with cell height 1 lies at c.z + 3.5,
        // the same z as the start cell.
        return {c.x, 0.02F, c.z - config.CellSize.y * (index - static_cast<float>(config.FieldSize.x) / 2 + 0.5F)};
    }
    return {c.x + config.CellSize.x * (index - static_cast<float>(config.FieldSize.y) / 2 + 0.5F), 0.02F, c.z};
}

glm::vec2 ProxyQuadrel::GetLineSize(bool isRow, const QuadrelConfig& config) {
    // A row is as long as there are columns: on 8 rows by 10 columns of unit cells a row measures
    // 10 x 1 and a column 1 x 8.
    if (isRow) return {config.CellSize.x * static_cast<float>(config.FieldSize.y), config.CellSize.y};
    return {config.CellSize.x, config.CellSize.y * static_cast<float>(config.FieldSize.x)};
}

} // namespace Core::Quadrels
