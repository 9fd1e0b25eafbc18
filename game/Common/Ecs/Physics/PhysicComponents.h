#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Common/Ecs/Physics/CollisionCollector.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Common::Ecs::Physics {

// A reference from an entity to one of its scene-object components.
template <class T>
struct RefComponent {
    engine::scene::Handle<T> Value;
};

// A trigger contact, on an entity of its own that lives for the update pass after the contact.
struct PhysicTriggerData {
    enum class Mode { Enter = 0, Exit = 1 };

    Mode TriggerMode = Mode::Enter;
    // The collector that was told of the trigger.
    engine::scene::Handle<CollisionCollector> First;
    // The collector found above the other collider.
    engine::scene::Handle<CollisionCollector> Other;
    // The other collider as the callback reported it.
    engine::scene::Handle<engine::physics::Collider> TriggerCollider;
    PackedEntityPtr FirstEntity;
    PackedEntityPtr OtherEntity;

    // Both entities alive and the collider still there.
    [[nodiscard]] bool IsValid() const;
};

// A collision that began, on an entity of its own that lives for the update pass after the contact.
struct PhysicCollisionData {
    engine::scene::Handle<CollisionCollector> First;
    // First's velocity as sampled in the frame before the contact.
    glm::vec3 FirstVel{0.0F};
    engine::scene::Handle<CollisionCollector> Other;
    glm::vec3 OtherVel{0.0F};
    // The collision's first contact point.
    engine::physics::ContactPoint ContactPoint;
    PackedEntityPtr FirstEntity;
    PackedEntityPtr OtherEntity;

    // Both entities alive.
    [[nodiscard]] bool IsValid() const;
};

// Every collider of an entity, cached when first asked for.
struct AllColliders {
    std::vector<engine::scene::Handle<engine::physics::Collider>> Colliders;
};

} // namespace Common::Ecs::Physics
