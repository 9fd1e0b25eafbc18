#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/QuadrelFieldProvider.h"
#include "Core/Quadrels/Blasts/BlastComponents.h"
#include "Core/Quadrels/Blasts/BlastData.h"

#include "engine/di/Deps.h"

#include <vector>

namespace Core::Quadrels::SpecialFigures {

// The cells a rocket clears: the row and/or the column through a cell.
class RocketSpecialFigureService {
public:
    using Deps = engine::di::Deps<Levels::LevelService, QuadrelFieldProvider>;
    RocketSpecialFigureService(Levels::LevelService& levelService, QuadrelFieldProvider& quadrelFieldProvider)
        : _levelService(levelService), _quadrelFieldProvider(quadrelFieldProvider) {}

    // The lines of every given cell merged, each cell once; a holder without rocket data gives none.
    [[nodiscard]] std::vector<Common::Ecs::PackedEntityPtr> GetRocketCellEntities(
        const MonoSpecialFigureHolder& holder, const std::vector<Common::Ecs::PackedEntityPtr>& figureCellsEntities) const;
    // The row when horizontal, then the column when vertical (with both, the crossing cell twice).
    [[nodiscard]] std::vector<Common::Ecs::PackedEntityPtr> GetRocketCellEntities(
        const RocketData& data, const Common::Ecs::PackedEntityPtr& figureCellEntity) const;

private:
    Levels::LevelService& _levelService;
    QuadrelFieldProvider& _quadrelFieldProvider;
};

} // namespace Core::Quadrels::SpecialFigures
