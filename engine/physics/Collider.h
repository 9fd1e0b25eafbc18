#pragma once
#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <vector>

namespace engine::physics {

class Rigidbody;

// A shape on a scene object that raycasts and contacts see. Its centre and size are in the
// object's local space and follow the object's transform. It takes part while it is enabled, its
// object is active in the hierarchy and not being destroyed. A trigger reports overlaps as
// trigger contacts; a solid collider reports collisions (see PhysicsWorld).
class Collider : public scene::Component {
public:
    [[nodiscard]] bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    [[nodiscard]] const glm::vec3& GetCenter() const { return _center; }
    void SetCenter(const glm::vec3& center) { _center = center; }

    // Unique in the process, never reused; orders the contact pairs.
    [[nodiscard]] std::uint64_t GetId() const { return _id; }
    // The rigid body it moves with: the nearest one on its object or above; null for a fixed collider.
    [[nodiscard]] Rigidbody* GetAttachedRigidbody() const;
    [[nodiscard]] bool TakesPart() const;
    // The layer of its object.
    [[nodiscard]] int GetLayer() const;

    // Its shape in world space now.
    [[nodiscard]] virtual Shape GetWorldShape() const = 0;

protected:
    Collider();
    // Copies the settings; the copy gets an id of its own and ignores no pair.
    Collider(const Collider& other);

private:
    friend class Physics;

    std::uint64_t _id;
    bool _isTrigger = false;
    glm::vec3 _center{0.0F};
    // Ids of the colliders this one never contacts (Physics::IgnoreCollision).
    std::vector<std::uint64_t> _ignored;
};

} // namespace engine::physics
