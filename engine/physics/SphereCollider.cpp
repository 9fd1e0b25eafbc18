/*
 * Turns a sphere collider's local centre and radius into a world-space ball; absolute values keep
 * the radius from going negative under a mirrored scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine::physics {

Shape SphereCollider::GetWorldShape() const {
    const scene::Transform& transform = GetTransform();
    const glm::vec3 scale = glm::abs(transform.GetLossyScale());
    return Sphere{transform.TransformPoint(GetCenter()), std::abs(_radius) * std::max({scale.x, scale.y, scale.z})};
}

} // namespace engine::physics
