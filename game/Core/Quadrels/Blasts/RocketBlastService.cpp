/*
 * Works out which cells a rocket hits by walking the whole row and/or column through each cell it
 * covers. The holder overload first finds the rocket data behind the figure's view, then calls the
 * single-cell overload for each cell and merges the lines. Directions come from the data's two
 * flags, lengths from the level's FieldSize.
 */
#include "Core/Quadrels/Blasts/RocketBlastService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/Quadrels/QuadrelComponents.h"
#include "Core/Quadrels/Blasts/MonoBlastFigure.h"

#include <algorithm>

namespace Core::Quadrels::SpecialFigures {

using Common::Ecs::PackedEntityPtr;

std::vector<PackedEntityPtr> RocketSpecialFigureService::GetRocketCellEntities(
    const MonoSpecialFigureHolder& holder, const std::vector<PackedEntityPtr>& figureCellsEntities) const {
    std::vector<PackedEntityPtr> result;
    const auto* view = holder.Value.Get();
    // The cast gives null for absent data and for data of another kind, such as a bomb's, so both
    // end in an empty result.
    const auto* data = view != nullptr ? dynamic_cast<const RocketData*>(view->SpecialFigureData().get()) : nullptr;
    if (data == nullptr) return result;
    for (const auto& cell : figureCellsEntities) {
        for (auto& target : GetRocketCellEntities(*data, cell)) {
            // Besides overlaps between cells, this drops the crossing cell that a two-way rocket
            // lists twice.
            if (std::find(result.begin(), result.end(), target) == result.end()) result.push_back(std::move(target));
        }
    }
    return result;
}

std::vector<PackedEntityPtr> RocketSpecialFigureService::GetRocketCellEntities(const RocketData& data,
                                                                                const PackedEntityPtr& figureCellEntity) const {
    std::vector<PackedEntityPtr> result;
    const FieldCells* cells = _quadrelFieldProvider.GetFieldCells();
    if (cells == nullptr || !Common::Ecs::EcsFactory::IsValid(figureCellEntity)) return result;
    const glm::ivec2 size = _levelService.GetQuadrelConfig().FieldSize;
    const glm::ivec2 at = Common::Ecs::EcsFactory::Get<Coords>(figureCellEntity->Entity).Value;
    // Coords hold the row in x and the column in y, so a horizontal line fixes x and walks y. On
    // an 8 x 8 board, (2,3) with both flags gives 16 entries, 15 of them distinct.
    if (data.IsHorizontal) {
        for (int column = 0; column < size.y; ++column) result.push_back(cells->At(at.x, column));
    }
    if (data.IsVertical) {
        for (int row = 0; row < size.x; ++row) result.push_back(cells->At(row, at.y));
    }
    return result;
}

} // namespace Core::Quadrels::SpecialFigures
