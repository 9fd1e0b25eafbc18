#pragma once
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Handle.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine::scene {
class SceneObject;
}

namespace engine::physics {

// One point of a collision, seen from the side that is told.
struct ContactPoint {
    glm::vec3 Point{0.0F};
    // From the other collider toward this one: the way this side would leave the overlap.
    glm::vec3 Normal{0.0F, 1.0F, 0.0F};
    scene::Handle<physics::Collider> ThisCollider;
    scene::Handle<physics::Collider> OtherCollider;
    // Negative: minus the depth of the overlap.
    float Separation = 0;
};

// What a collision callback is told about the other side.
struct Collision {
    scene::Handle<physics::Collider> Collider;
    // The other collider's body; empty for a fixed collider.
    scene::Handle<physics::Rigidbody> Rigidbody;
    // This side's velocity minus the other's.
    glm::vec3 RelativeVelocity{0.0F};
    std::vector<ContactPoint> Contacts;

    // The other side's object: its body's object, else its collider's; null when it is gone.
    [[nodiscard]] scene::SceneObject* GetGameObject() const;
};

} // namespace engine::physics
