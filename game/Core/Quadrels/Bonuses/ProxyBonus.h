#pragma once
#include "Core/Quadrels/FieldBounds.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/QuadrelConfig.h"

#include <vector>

namespace Core::Quadrels::Bonuses {

// Where a new bonus may lie: any cell not already under a bonus.
struct ProxyBonus {
    using Cells = std::vector<Common::Ecs::PackedEntityPtr>;

    [[nodiscard]] static FieldBounds GetIndexBounds(const QuadrelConfig& config);
    // The rectangle of rows startX..endX and columns startY..endY (either order); false at the first
    // cell under a bonus, cells then holding those before it.
    static bool TryGetSpawnCoords(int startX, int endX, int startY, int endY, const FieldCells& fieldCells, Cells& cells);
    // One cell drawn at random, row first.
    static bool TryGetRandomSpawnCoords(const QuadrelConfig& config, const FieldCells& fieldCells, Cells& cells);
    // From a random cell on, row by row with wrap-round, the first cell without a bonus.
    static bool TryGetSpawnCoordsByEnumeration(const BonusData& bonusData, const QuadrelConfig& config,
                                               const FieldCells& fieldCells, Cells& cells);
    // The single free cell (row, column) the enumeration found.
    static bool TryGetSpawnCoordsInAllDirections(int row, int column, const FieldCells& fieldCells, Cells& cells);
};

} // namespace Core::Quadrels::Bonuses
