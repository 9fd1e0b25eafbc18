#pragma once
#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"

namespace Core::AutoBattles::HitCounters {

// The unit's hits in the current round; every unit starts with 0.
struct HitCounter {
    int Value = 0;
};

// Asks for every hit counter to go back to 0; consumed by the hit-counter feature.
struct ClearAllHitCountersRequest {};

struct HitCounterRequests {
    // A fresh entity with the request; the end of every round makes one.
    static engine::ecs::Entity ClearAllHitCountersRequest(engine::ecs::World& world);
};

} // namespace Core::AutoBattles::HitCounters
