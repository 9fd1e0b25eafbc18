#pragma once
#include "Common/Ecs/EcsFactory.h"
#include "Core/Quadrels/QuadrelComponents.h"

namespace Core::Quadrels {

// The board's field entity: set while it is built, null before and once it is destroyed.
class QuadrelFieldProvider {
public:
    Common::Ecs::PackedEntityPtr Entity;

    void SetField(Common::Ecs::PackedEntityPtr entity) { Entity = std::move(entity); }
    // Null without a live field.
    [[nodiscard]] FieldCells* GetFieldCells() const {
        if (!Entity || !Common::Ecs::EcsFactory::Has<FieldCells>(Entity->Entity)) return nullptr;
        return &Common::Ecs::EcsFactory::Get<FieldCells>(Entity->Entity);
    }
};

} // namespace Core::Quadrels
