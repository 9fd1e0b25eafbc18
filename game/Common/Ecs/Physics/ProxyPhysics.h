#pragma once
#include "Common/Ecs/Inputs/InputComponents.h"
#include "Common/Ecs/PackedEntity.h"
#include "Common/Ecs/Physics/PhysicComponents.h"

#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"
#include "engine/physics/RaycastHit.h"

#include <span>
#include <vector>

namespace engine::scene {
class SceneObject;
}

namespace Common::Ecs::Physics {

// Operations on the colliders of an entity and on raycast hits.
struct ProxyPhysics {
    // The entity's cached collider list; when it has none, one is made of every collider on the
    // object and its active sub-objects. A list made once is returned as it is.
    static AllColliders& GetOrCreateAllColliders(engine::ecs::Entity entityId, engine::ecs::World& world,
                                                 engine::scene::SceneObject& gameObject);
    // The same, taking the object from the entity's GameObjectComponent when the list is missing.
    static AllColliders& GetOrCreateAllColliders(engine::ecs::Entity entityId, engine::ecs::World& world);

    // The entity's colliders never contact each other (each pair once).
    static void IgnoreInternalCollisions(engine::ecs::Entity entityId, engine::ecs::World& world);
    // Enable or disable every collider of the entity that still exists; the entity must be alive.
    static void EnableAllCollides(const engine::ecs::PackedEntityWithWorld& packed);
    static void DisableAllCollides(const engine::ecs::PackedEntityWithWorld& packed);

    // The entities of the hits that lie within maxDistanceFromFirstCollider of the nearest hit
    // (the hit at index 0 always counts), found through the nearest CollisionCollector above each
    // hit collider; nearest first, equal distances in buffer order.
    [[nodiscard]] static std::vector<Inputs::EntityWithRaycastHitData> GetEntityWithRaycastHitDatas(
        std::span<const engine::physics::RaycastHit> raycastHits, int hitsCount, float maxDistanceFromFirstCollider);

    // Whether some entry names the entity (alive, same id, generation and world).
    [[nodiscard]] static bool HasEntity(const std::vector<Inputs::EntityWithRaycastHitData>& datas,
                                        const PackedEntityPtr& entity);

private:
    static void SetAllCollides(const engine::ecs::PackedEntityWithWorld& packed, bool enabled);
};

} // namespace Common::Ecs::Physics
