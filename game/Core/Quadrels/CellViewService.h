#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include <span>

namespace Core::Quadrels {

// The collectors hide the filled views of the cells their animation has taken.
class CellViewService {
public:
    void HideCompletedCellViews(std::span<const Common::Ecs::PackedEntityPtr> completedCells) const {
        for (const auto& cell : completedCells) {
            if (Common::Ecs::EcsFactory::IsValid(cell)) {
                Common::Ecs::EcsFactory::GetOrCreate<UpdateCompletedCellView>(cell->Entity).IsActive = false;
            }
        }
    }
};

} // namespace Core::Quadrels
