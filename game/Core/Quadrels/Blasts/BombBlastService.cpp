/*
 * Works out which board cells a bomb hits by looking up the 3 x 3 block round each cell it covers.
 * The list overload calls the single-cell overload for each cell, and that one puts each
 * coordinate through TryGetBombCell, which keeps the bounds check in one place. The cells are only
 * looked up here, not changed.
 */
#include "Core/Quadrels/Blasts/BombBlastService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include <algorithm>

namespace Core::Quadrels::SpecialFigures {

using Common::Ecs::PackedEntityPtr;

std::vector<PackedEntityPtr> BombSpecialFigureService::GetBombCellEntities(
    const std::vector<PackedEntityPtr>& figureCellsEntities) const {
    std::vector<PackedEntityPtr> result;
    for (const auto& cell : figureCellsEntities) {
        for (auto& target : GetBombCellEntities(cell)) {
            // Blocks of neighbouring cells overlap: on an open board (2,2) and (2,3) give 9
            // targets each, 6 of them shared, so 12 are kept.
            if (std::find(result.begin(), result.end(), target) == result.end()) result.push_back(std::move(target));
        }
    }
    return result;
}

std::vector<PackedEntityPtr> BombSpecialFigureService::GetBombCellEntities(const PackedEntityPtr& figureCellEntity) const {
    std::vector<PackedEntityPtr> result;
    if (!Common::Ecs::EcsFactory::IsValid(figureCellEntity)) return result;
    const glm::ivec2 at = Common::Ecs::EcsFactory::Get<Coords>(figureCellEntity->Entity).Value;
    // The block is not clamped here; TryGetBombCell rejects what falls outside. From the corner
    // (0,0) nine coordinates are tried and four can pass.
    for (int x = at.x - 1; x <= at.x + 1; ++x) {
        for (int y = at.y - 1; y <= at.y + 1; ++y) {
            PackedEntityPtr cell;
            if (TryGetBombCell(x, y, cell)) result.push_back(std::move(cell));
        }
    }
    return result;
}

bool BombSpecialFigureService::TryGetBombCell(int x, int y, PackedEntityPtr& cell) const {
    cell = nullptr;
    const glm::ivec2 size = _levelService.GetQuadrelConfig().FieldSize;
    const FieldCells* cells = _quadrelFieldProvider.GetFieldCells();
    if (cells == nullptr || x < 0 || y < 0 || x >= size.x || y >= size.y || !cells->Contains(x, y)) return false;
    cell = cells->At(x, y);
    return true;
}

} // namespace Core::Quadrels::SpecialFigures
