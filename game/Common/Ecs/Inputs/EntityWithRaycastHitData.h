#pragma once
#include "Common/Ecs/PackedEntity.h"

#include "engine/physics/RaycastHit.h"

namespace Common::Ecs::Inputs {

// An entity found under a touch and the hit that found it.
struct EntityWithRaycastHitData {
    PackedEntityPtr Entity;
    engine::physics::RaycastHit RaycastHit;
};

} // namespace Common::Ecs::Inputs
