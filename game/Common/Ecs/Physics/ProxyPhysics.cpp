/*
 * Keeps one collider list per entity in the world's AllColliders pool and turns raycast hits into
 * entities. The ignore and enable operations both go through GetOrCreateAllColliders, so the first
 * call settles which colliders the later ones touch. The list holds handles, and its users here
 * skip colliders destroyed since. GetEntityWithRaycastHitDatas does not use the list: it climbs
 * from the hit collider to a CollisionCollector, and HasEntity searches entries of the kind it
 * returns.
 */
#include "Common/Ecs/Physics/ProxyPhysics.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/ViewComponents.h"
#include "Common/Utils/Helper.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

namespace Common::Ecs::Physics {

AllColliders& ProxyPhysics::GetOrCreateAllColliders(engine::ecs::Entity entityId, engine::ecs::World& world,
                                                    engine::scene::SceneObject& gameObject) {
    auto& pool = world.GetPool<AllColliders>();
    // With a list present gameObject is not looked at, so colliders added to the object after the
    // first call stay out of it.
    if (pool.Has(entityId)) return pool.Get(entityId);
    auto& all = pool.Add(entityId);
    for (auto* collider : gameObject.GetComponentsInChildren<engine::physics::Collider>(false)) {
        all.Colliders.emplace_back(collider);
    }
    return all;
}

AllColliders& ProxyPhysics::GetOrCreateAllColliders(engine::ecs::Entity entityId, engine::ecs::World& world) {
    auto& pool = world.GetPool<AllColliders>();
    if (pool.Has(entityId)) return pool.Get(entityId);
    // Reached only without a list, so an entity with a cached one needs no living scene object
    // here.
    auto* object = EcsFactory::Get<GameObjectComponent>(entityId, world).GameObject.Get();
    if (object == nullptr) throw std::logic_error("ProxyPhysics: the entity's scene object is gone");
    return GetOrCreateAllColliders(entityId, world, *object);
}

void ProxyPhysics::IgnoreInternalCollisions(engine::ecs::Entity entityId, engine::ecs::World& world) {
    const auto& colliders = GetOrCreateAllColliders(entityId, world).Colliders;
    for (size_t i = 0; i < colliders.size(); ++i) {
        // Starting at i + 1 leaves out a collider paired with itself and the mirrored pair: three
        // colliders give 0-1, 0-2 and 1-2.
        for (size_t j = i + 1; j < colliders.size(); ++j) {
            if (colliders[i] && colliders[j]) engine::physics::Physics::IgnoreCollision(*colliders[i].Get(), *colliders[j].Get());
        }
    }
}

void ProxyPhysics::SetAllCollides(const engine::ecs::PackedEntityWithWorld& packed, bool enabled) {
    for (const auto& collider : GetOrCreateAllColliders(packed.Id, *packed.World.Get()).Colliders) {
        if (auto* live = collider.Get()) live->SetEnabled(enabled);
    }
}

void ProxyPhysics::EnableAllCollides(const engine::ecs::PackedEntityWithWorld& packed) { SetAllCollides(packed, true); }

void ProxyPhysics::DisableAllCollides(const engine::ecs::PackedEntityWithWorld& packed) { SetAllCollides(packed, false); }

std::vector<Inputs::EntityWithRaycastHitData> ProxyPhysics::GetEntityWithRaycastHitDatas(
    std::span<const engine::physics::RaycastHit> raycastHits, int hitsCount, float maxDistanceFromFirstCollider) {
    std::vector<Inputs::EntityWithRaycastHitData> datas;
    // A negative hitsCount becomes 0 before the cast, which would otherwise turn it into a huge
    // size; a count beyond the span is cut to the span's length.
    const size_t count = std::min(raycastHits.size(), static_cast<size_t>(std::max(hitsCount, 0)));
    if (count == 0) return datas;

    size_t nearest = 0;
    for (size_t i = 1; i < count; ++i) {
        if (raycastHits[i].Distance < raycastHits[nearest].Distance) nearest = i;
    }
    const glm::vec3 nearestPoint = raycastHits[nearest].Point;
    // Squared to compare with dot(d, d) without a root: a distance of 2 becomes 4, so a hit 1.5
    // away (2.25) stays and one 3 away (9) is dropped.
    const float limit = maxDistanceFromFirstCollider * maxDistanceFromFirstCollider;
    for (size_t i = 0; i < count; ++i) {
        const auto& hit = raycastHits[i];
        if (i > 0) {
            const glm::vec3 d = hit.Point - nearestPoint;
            if (glm::dot(d, d) > limit) continue;
        }
        const auto* collider = hit.Collider.Get();
        if (collider == nullptr) continue;
        auto* collector = Utils::Helper::GetComponentInParentRecursive<CollisionCollector>(collider->GetObject());
        engine::ecs::World* world = nullptr;
        engine::ecs::Entity entity = 0;
        // The object may outlive its entity, whose id may already name another one.
        if (collector == nullptr || !collector->TryGetLiveEntity(world, entity)) continue;
        datas.push_back({EcsFactory::GetPackedEntity(entity, *world), hit});
    }
    std::stable_sort(datas.begin(), datas.end(), [](const auto& a, const auto& b) {
        return a.RaycastHit.Distance < b.RaycastHit.Distance;
    });
    return datas;
}

bool ProxyPhysics::HasEntity(const std::vector<Inputs::EntityWithRaycastHitData>& datas, const PackedEntityPtr& entity) {
    if (!entity) return false;
    const auto& wanted = entity->Entity;
    return std::any_of(datas.begin(), datas.end(), [&wanted](const Inputs::EntityWithRaycastHitData& data) {
        // A dead entry never matches, so a match also means that the wanted entity is alive.
        if (!EcsFactory::IsValid(data.Entity)) return false;
        const auto& packed = data.Entity->Entity;
        return packed.Id == wanted.Id && packed.Gen == wanted.Gen && packed.World.Get() == wanted.World.Get();
    });
}

} // namespace Common::Ecs::Physics
