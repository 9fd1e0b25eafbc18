#pragma once
#include "Common/Ecs/Inputs/EntityWithRaycastHitData.h"

#include "engine/physics/RaycastHit.h"

#include <vector>

namespace Common::Ecs::Inputs {

// What a gesture's ray hit in this pass. The hit buffer is made once and reused by every cast.
struct RaycastData {
    // Nearest first.
    std::vector<EntityWithRaycastHitData> EntityDatas;
    std::vector<engine::physics::RaycastHit> RaycastHits;
    int HitsCount = 0;

    // A hit counts even when no entity was found for it.
    [[nodiscard]] bool WasHit() const { return HitsCount > 0; }
};

struct BeginTouchRaycastData : RaycastData {};
struct HoldRaycastData : RaycastData {};
struct JustClickRaycastData : RaycastData {};

} // namespace Common::Ecs::Inputs
