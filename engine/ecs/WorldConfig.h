#pragma once

namespace engine::ecs {

// Initial capacities of a world; everything grows past them on demand.
struct WorldConfig {
    int Entities = 512;
    int Pools = 64;
    int Filters = 64;
    // Accepted for callers that size it; filters have room for every entity slot.
    int PoolDenseSize = 512;
    int PoolRecycledSize = 512;
    // Accepted for callers that size it; an entity's components are tracked as a bit mask.
    int EntityComponentsSize = 8;
};

} // namespace engine::ecs
