#pragma once
#include "engine/physics/EnabledList.h"
#include "engine/physics/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <glm/glm.hpp>

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace engine::physics {

class IPhysicsListener;
class PhysicsWorld;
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
    void SetCenter(const glm::vec3& center) {
        _center = center;
        MarkShapeChanged();
    }

    // Unique in the process, never reused; orders the contact pairs.
    [[nodiscard]] std::uint64_t GetId() const { return _id; }
    // The rigid body it moves with: the nearest one on its object or above; null for a fixed collider.
    // The walk up the hierarchy casts every component on the way; the answer only changes with
    // the hierarchy's structure, so it is kept as of a structure epoch.
    [[nodiscard]] Rigidbody* GetAttachedRigidbody() const {
        if (!HasObject()) return nullptr;
        if (_bodyEpoch != scene::SceneObject::StructureEpoch()) FindAttachedRigidbody();
        return _body;
    }
    [[nodiscard]] bool TakesPart() const;
    // The layer of its object.
    [[nodiscard]] int GetLayer() const;

    // Its shape in world space now.
    [[nodiscard]] virtual Shape GetWorldShape() const = 0;

    // Every collider from its OnEnable to its OnDisable, whatever its scene (see EnabledList).
    [[nodiscard]] static std::span<Collider* const> Enabled();
    // Version of the list Enabled() returns (see EnabledList::Version).
    [[nodiscard]] static std::uint64_t EnabledVersion();

    // Keep the enabled list; final so a shape can't drop out of it by forgetting the base call.
    void OnEnable() final;
    void OnDisable() final;
    ~Collider() override;

protected:
    Collider();
    // Copies the settings; the copy gets an id of its own and ignores no pair.
    Collider(const Collider& other);
    // A shape setting changed: the world shape kept for the step is stale.
    void MarkShapeChanged() { ++_shapeSettings; }

private:
    friend class Physics;
    friend class PhysicsWorld;
    friend class EnabledList<Collider>;

    // Fields in the order a physics step reads them, so that it touches three cache lines of each
    // collider (with the component's own fields before them); what only contacts read comes last.

    // GetAttachedRigidbody as of a structure epoch of the scene objects (0: never looked up).
    mutable Rigidbody* _body = nullptr;
    mutable std::uint64_t _bodyEpoch = 0;
    void FindAttachedRigidbody() const;
    std::uint64_t _id;
    // Ids of the colliders this one never contacts (Physics::IgnoreCollision).
    std::vector<std::uint64_t> _ignored;
    std::uint64_t _shapeSettings = 1;
    bool _isTrigger = false;

    // The world shape and its bounds as the physics step last computed them, with what they were
    // computed from: the shape settings, the transform versions summed up the hierarchy and the
    // structure epoch. Most colliders of a board never move, so most steps reuse them.
    struct ShapeCache {
        std::uint64_t Settings = 0;
        std::uint64_t Poses = 0;
        std::uint64_t Epoch = 0;
        Sphere Bounds;
        // A box around the shape, padded so rounding never drops a contact.
        glm::vec3 Min{0.0F};
        glm::vec3 Max{0.0F};
        Shape World;
    };
    // The world shape and bounds now, from the cache when nothing they depend on has changed.
    // Inline: the physics step asks it of every collider.
    [[nodiscard]] const ShapeCache& CachedWorldShape() const {
        std::uint64_t poses = 0;
        for (const scene::SceneObject* object = &GetObject(); object != nullptr; object = object->GetParent()) {
            poses += object->GetTransform().GetVersion();
        }
        const std::uint64_t epoch = scene::SceneObject::StructureEpoch();
        if (_shapeCache.Settings != _shapeSettings || _shapeCache.Poses != poses || _shapeCache.Epoch != epoch) {
            RecomputeShape(poses, epoch);
        }
        return _shapeCache;
    }
    void RecomputeShape(std::uint64_t poses, std::uint64_t epoch) const;
    mutable ShapeCache _shapeCache;

    std::size_t _enabledSlot = EnabledList<Collider>::NoSlot;
    // The physics listeners on its object and on its body's object, enabled or not, as of a
    // structure epoch: finding them casts every component, and contacts are told every step.
    mutable std::vector<std::pair<scene::Handle<scene::Component>, IPhysicsListener*>> _listeners;
    mutable std::uint64_t _listenersEpoch = 0;
    glm::vec3 _center{0.0F};
};

} // namespace engine::physics
