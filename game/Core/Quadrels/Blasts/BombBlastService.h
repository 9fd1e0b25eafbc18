#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"

#include "engine/di/Deps.h"

#include <vector>

namespace Core::Quadrels::SpecialFigures {

// The cells a bomb clears: the 3 x 3 block round a cell, cut at the grid's edges.
class BombSpecialFigureService {
public:
    using Deps = engine::di::Deps<Levels::LevelService, QuadrelFieldProvider>;
    BombSpecialFigureService(Levels::LevelService& levelService, QuadrelFieldProvider& quadrelFieldProvider)
        : _levelService(levelService), _quadrelFieldProvider(quadrelFieldProvider) {}

    // The blocks of every given cell merged, each cell once, in order of first appearance.
    [[nodiscard]] std::vector<Common::Ecs::PackedEntityPtr> GetBombCellEntities(
        const std::vector<Common::Ecs::PackedEntityPtr>& figureCellsEntities) const;
    // Row by row from the top left; at most 9 cells.
    [[nodiscard]] std::vector<Common::Ecs::PackedEntityPtr> GetBombCellEntities(
        const Common::Ecs::PackedEntityPtr& figureCellEntity) const;
    // False, with no cell, outside the grid.
    [[nodiscard]] bool TryGetBombCell(int x, int y, Common::Ecs::PackedEntityPtr& cell) const;

private:
    Levels::LevelService& _levelService;
    QuadrelFieldProvider& _quadrelFieldProvider;
};

} // namespace Core::Quadrels::SpecialFigures
