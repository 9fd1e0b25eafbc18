#pragma once
#include "Common/Ecs/AEcsComponent.h"

#include "engine/physics/IPhysicsListener.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <memory>

namespace engine::physics {
class Rigidbody;
}

namespace Common::Ecs::Physics {

// Ties a collider hierarchy to its entity: touch raycasts find the entity of a hit collider through
// the nearest collector above it, and contacts between two bound collectors become contact entities
// that live for the next update pass.
class CollisionCollector final : public MonoEcsComponent, public engine::physics::IPhysicsListener {
public:
    CollisionCollector() = default;
    CollisionCollector(const CollisionCollector& other) : MonoEcsComponent(other) {}

    // The first rigid body on the object or below it; an object without one gets a kinematic one,
    // so its colliders move as one body and report contacts.
    engine::physics::Rigidbody& RB();

    // The body's velocity as sampled in the last frame.
    [[nodiscard]] const glm::vec3& LastVelocity() const { return _lastVelocity; }
    void SetLastVelocity(const glm::vec3& velocity) { _lastVelocity = velocity; }

    void InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) override;
    void Update() override;

    void OnTriggerEnter(engine::physics::Collider& other) override;
    void OnTriggerExit(engine::physics::Collider& other) override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<CollisionCollector>(*this);
    }

private:
    // The bound collector above the other side, when it is not this one; null otherwise.
    [[nodiscard]] CollisionCollector* FindOther(const engine::scene::SceneObject* otherObject) const;
    void ReportTrigger(engine::physics::Collider& other, bool entered);

    engine::scene::Handle<engine::physics::Rigidbody> _rb;
    glm::vec3 _lastVelocity{0.0F};
};

} // namespace Common::Ecs::Physics
