/*
 * Builds the box in world space, taking its centre through the whole transform but its axes from
 * the rotation alone.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/Transform.h"

namespace engine::physics {

Shape BoxCollider::GetWorldShape() const {
    const scene::Transform& transform = GetTransform();
    // The absolute value keeps mirrored objects' extents positive: size 2 at scale -3 gives 3.
    return Box{transform.TransformPoint(GetCenter()), glm::mat3_cast(transform.GetRotation()),
               glm::abs(_size * transform.GetLossyScale()) * 0.5F};
}

} // namespace engine::physics
