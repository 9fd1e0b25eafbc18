#pragma once
#include "engine/physics/Collider.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

namespace engine::physics {

// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
    UseGlobal, // as Physics::QueriesHitTriggers says
    Ignore,
    Collide,
};

// Where a ray met a collider. The collider is held weakly, so a hit kept in a buffer across
// frames reports a collider destroyed since as gone.
struct RaycastHit {
    glm::vec3 Point{0.0F};
    // Outward from the collider's surface.
    glm::vec3 Normal{0.0F};
    // Along the ray from its origin.
    float Distance = 0;
    scene::Handle<physics::Collider> Collider;
};

} // namespace engine::physics
