#pragma once
#include "Common/Ecs/PackedEntity.h"

#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"

namespace Core::AutoBattles::Heals {

// One pass: the unit received a heal in this pass.
struct WasHealAdded {};

// A heal request: the amount, already whole; on a fresh entity with the target (Damages::Target).
struct AddHeal {
    float Value = 0;
};

struct HealRequests {
    // A fresh entity with the amount and the unit to heal; served by the heal feature in its next run.
    static engine::ecs::Entity AddHeal(engine::ecs::World& world, float value,
                                       const Common::Ecs::PackedEntityPtr& targetEntity);
};

} // namespace Core::AutoBattles::Heals
