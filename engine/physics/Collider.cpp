#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics {
namespace {

std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
}

} // namespace

Collider::Collider() : _id(NextId()) {}

Collider::Collider(const Collider& other)
    : scene::Component(other), _id(NextId()), _isTrigger(other._isTrigger), _center(other._center) {}

Rigidbody* Collider::GetAttachedRigidbody() const {
    return HasObject() ? GetObject().GetComponentInParent<Rigidbody>(true) : nullptr;
}

bool Collider::TakesPart() const { return IsActiveAndEnabled() && !GetObject().IsPendingDestroy(); }

int Collider::GetLayer() const { return HasObject() ? GetObject().GetLayer() : 0; }

} // namespace engine::physics
