/*
 * Turns physics callbacks into contact entities in the ECS world. InitEcs puts a handle to the
 * collector on its entity, Update samples the body's velocity, and the callbacks look up the
 * collector on the other side and write a record with both handles and both packed references. A
 * record is made only when both sides have a live entity.
 */
#include "Common/Ecs/Physics/CollisionCollector.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Physics/PhysicComponents.h"
#include "Common/Utils/Helper.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace Common::Ecs::Physics {

// Tries the cached handle, then a search of the object and its children, and adds a body only if
// both fail. The added body is kinematic, so forces and gravity do not move it.
engine::physics::Rigidbody& CollisionCollector::RB() {
    if (auto* rb = _rb.Get()) return *rb;
    auto* rb = GetObject().GetComponentInChildren<engine::physics::Rigidbody>(true);
    if (rb == nullptr) {
        rb = &GetObject().AddComponent<engine::physics::Rigidbody>();
        rb->SetKinematic(true);
    }
    _rb = engine::scene::Handle<engine::physics::Rigidbody>(rb);
    return *rb;
}

void CollisionCollector::InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) {
    EcsFactory::GetOrCreate<RefComponent<CollisionCollector>>(entity, world).Value =
        engine::scene::Handle<CollisionCollector>(this);
    // Calling RB() here also makes sure a body exists from registration on. A non-kinematic body
    // starts at rest.
    if (auto& rb = RB(); !rb.IsKinematic()) rb.SetVelocity(glm::vec3(0.0F));
}

void CollisionCollector::Update() {
    // Sampled ahead of contacts, because by the time OnCollisionEnter runs the impact may already
    // have changed the body's velocity.
    if (IsEcsInited()) _lastVelocity = RB().GetVelocity();
}

CollisionCollector* CollisionCollector::FindOther(const engine::scene::SceneObject* otherObject) const {
    if (otherObject == nullptr) return nullptr;
    // The search climbs the parents, so a collider on a child object finds the collector above it.
    // Two colliders under one collector lead back to this, and that contact is dropped.
    auto* other = Utils::Helper::GetComponentInParentRecursive<CollisionCollector>(*otherObject);
    // A collector whose entity was deleted this frame (its object goes at the frame's end) is no side.
    if (other == nullptr || other == this || !other->HasLiveEntity()) return nullptr;
    return other;
}

void CollisionCollector::ReportTrigger(engine::physics::Collider& other, bool entered) {
    engine::ecs::World* self = nullptr;
    Entity entity = 0;
    if (!TryGetLiveEntity(self, entity)) return;
    CollisionCollector* otherCollector = FindOther(&other.GetObject());
    if (otherCollector == nullptr) return;
    auto& world = *self;
    // Packed before the contact entity is made, which may take a recycled id.
    const PackedEntityPtr first = EcsFactory::GetPackedEntity(entity, world);
    // The other side is packed with its own world, while the contact entity goes into this
    // collector's world.
    const PackedEntityPtr second = EcsFactory::GetPackedEntity(otherCollector->EcsEntity(), *otherCollector->World());
    Entity contact = 0;
    auto& data = EcsFactory::AddNew<PhysicTriggerData>(world, contact);
    data.TriggerMode = entered ? PhysicTriggerData::Mode::Enter : PhysicTriggerData::Mode::Exit;
    data.First = engine::scene::Handle<CollisionCollector>(this);
    data.Other = engine::scene::Handle<CollisionCollector>(otherCollector);
    data.TriggerCollider = engine::scene::Handle<engine::physics::Collider>(other);
    data.FirstEntity = first;
    data.OtherEntity = second;
}

void CollisionCollector::OnTriggerEnter(engine::physics::Collider& other) { ReportTrigger(other, true); }

void CollisionCollector::OnTriggerExit(engine::physics::Collider& other) { ReportTrigger(other, false); }

void CollisionCollector::OnCollisionEnter(const engine::physics::Collision& collision) {
    engine::ecs::World* self = nullptr;
    Entity entity = 0;
    if (!TryGetLiveEntity(self, entity)) return;
    CollisionCollector* otherCollector = FindOther(collision.GetGameObject());
    if (otherCollector == nullptr) return;
    auto& world = *self;
    // As for triggers, both references are taken before AddNew can reuse an id.
    const PackedEntityPtr first = EcsFactory::GetPackedEntity(entity, world);
    const PackedEntityPtr second = EcsFactory::GetPackedEntity(otherCollector->EcsEntity(), *otherCollector->World());
    Entity contact = 0;
    auto& data = EcsFactory::AddNew<PhysicCollisionData>(world, contact);
    data.First = engine::scene::Handle<CollisionCollector>(this);
    data.FirstVel = _lastVelocity;
    data.Other = engine::scene::Handle<CollisionCollector>(otherCollector);
    data.OtherVel = otherCollector->LastVelocity();
    // Only the first contact point is kept; with an empty list the field stays as AddNew left it.
    if (!collision.Contacts.empty()) data.ContactPoint = collision.Contacts.front();
    data.FirstEntity = first;
    data.OtherEntity = second;
}

} // namespace Common::Ecs::Physics
