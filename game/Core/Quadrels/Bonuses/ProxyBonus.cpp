/*
 * Picks the cells on which a new bonus may lie. The random draw and the enumeration both choose a
 * row and a column and pass them as a one-cell rectangle to TryGetSpawnCoords, which checks for
 * HasBonus and fills the caller's list.
 */
#include "Core/Quadrels/Bonuses/ProxyBonus.h"

#include "Common/Ecs/EcsFactory.h"

#include <algorithm>

namespace Core::Quadrels::Bonuses {

namespace {

bool IsUnderBonus(const FieldCells& fieldCells, int row, int column) {
    return Common::Ecs::EcsFactory::Has<HasBonus>(fieldCells.At(row, column)->Entity);
}

} // namespace

// The bounds are inclusive, hence the minus one: a FieldSize of 8 by 10 gives rows 0 to 7 and
// columns 0 to 9.
FieldBounds ProxyBonus::GetIndexBounds(const QuadrelConfig& config) {
    return {0, 0, config.FieldSize.x - 1, config.FieldSize.y - 1};
}

bool ProxyBonus::TryGetSpawnCoords(int startX, int endX, int startY, int endY, const FieldCells& fieldCells, Cells& cells) {
    cells.clear();
    for (int row = std::min(startX, endX); row <= std::max(startX, endX); ++row) {
        for (int column = std::min(startY, endY); column <= std::max(startY, endY); ++column) {
            // The list keeps what was gathered so far, so a caller must test the result before
            // using it.
            if (IsUnderBonus(fieldCells, row, column)) return false;
            cells.push_back(fieldCells.At(row, column));
        }
    }
    return true;
}

// Makes one draw without a retry, so it can fail while other cells are still free.
bool ProxyBonus::TryGetRandomSpawnCoords(const QuadrelConfig& config, const FieldCells& fieldCells, Cells& cells) {
    const FieldBounds bounds = GetIndexBounds(config);
    const int row = bounds.GetRandomX();
    const int column = bounds.GetRandomY();
    return TryGetSpawnCoords(row, row, column, column, fieldCells, cells);
}

bool ProxyBonus::TryGetSpawnCoordsByEnumeration(const BonusData&, const QuadrelConfig& config, const FieldCells& fieldCells,
                                                Cells& cells) {
    const FieldBounds bounds = GetIndexBounds(config);
    const int a = bounds.GetRandomX();
    const int b = bounds.GetRandomY();
    for (int i = 0; i < bounds.GetXSize(); ++i) {
        // The wrap makes each row and column come up once: with 8 rows and a = 6 the order is 6,
        // 7, 0 and on to 5.
        const int row = bounds.GetSafeX(a + i);
        for (int n = 0; n < bounds.GetYSize(); ++n) {
            const int column = bounds.GetSafeY(b + n);
            if (!IsUnderBonus(fieldCells, row, column)) {
                return TryGetSpawnCoordsInAllDirections(row, column, fieldCells, cells);
            }
        }
    }
    cells.clear();
    return false;
}

bool ProxyBonus::TryGetSpawnCoordsInAllDirections(int row, int column, const FieldCells& fieldCells, Cells& cells) {
    return TryGetSpawnCoords(row, row, column, column, fieldCells, cells);
}

} // namespace Core::Quadrels::Bonuses
