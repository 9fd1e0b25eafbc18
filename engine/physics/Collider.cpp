/*
 * Keeps the process-wide list of enabled colliders and does the slow half of two lazy lookups: the
 * attached body and the world shape with its bounds. The inline getters in the header compare
 * stamps and call in here only when one is out of date. Both lookups write mutable fields from
 * const methods, so reading a collider can change it.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>
#include <variant>

namespace engine::physics {
namespace {

// Counting starts at 1 and goes up by one for each constructed collider, copies included.
std::uint64_t NextId() {
    static std::uint64_t next = 1;
    return next++;
}

// Never destroyed: a component of a scene held by a static may be freed after this list would be.
EnabledList<Collider>& EnabledColliders() {
    static auto* list = new EnabledList<Collider>();
    return *list;
}

} // namespace

Collider::Collider() : _id(NextId()) {}

// The list slot and the caches keep their defaults. With a copied slot, Add would take the copy
// for listed and Remove would drop the original's entry.
Collider::Collider(const Collider& other)
    : scene::Component(other), _id(NextId()), _isTrigger(other._isTrigger), _center(other._center) {}

// A component freed without its OnDisable (one never awoken) must not stay listed.
Collider::~Collider() { EnabledColliders().Remove(*this); }

std::span<Collider* const> Collider::Enabled() { return EnabledColliders().Items(); }

std::uint64_t Collider::EnabledVersion() { return EnabledColliders().Version(); }

void Collider::OnEnable() { EnabledColliders().Add(*this); }

void Collider::OnDisable() { EnabledColliders().Remove(*this); }

void Collider::FindAttachedRigidbody() const {
    _body = GetObject().GetComponentInParent<Rigidbody>(true);
    // Stamped with the epoch even when no body was found, so a null answer is kept too.
    _bodyEpoch = scene::SceneObject::StructureEpoch();
}

void Collider::RecomputeShape(std::uint64_t poses, std::uint64_t epoch) const {
    {
        _shapeCache.World = GetWorldShape();
        _shapeCache.Bounds = BoundingSphere(_shapeCache.World);
        glm::vec3 center{0.0F};
        glm::vec3 half{0.0F};
        if (const auto* sphere = std::get_if<Sphere>(&_shapeCache.World)) {
            center = sphere->Center;
            half = glm::vec3(std::abs(sphere->Radius));
        } else {
            const Box& box = std::get<Box>(_shapeCache.World);
            center = box.Center;
            const glm::vec3 extents = glm::abs(box.HalfExtents);
            // Each world axis sums what the three turned extents reach along it: a cube with half
            // extents 1 turned 45 degrees about z reaches 1.414 in x and y, and 1 in z.
            half = glm::abs(box.Axes[0]) * extents.x + glm::abs(box.Axes[1]) * extents.y +
                   glm::abs(box.Axes[2]) * extents.z;
        }
        // The pad grows with the coordinates because float rounding does: centre 100 and half 1
        // give 0.0001 + 0.00101 = 0.00111.
        const glm::vec3 pad = glm::vec3(1e-4F) + 1e-5F * (glm::abs(center) + half);
        _shapeCache.Min = center - half - pad;
        _shapeCache.Max = center + half + pad;
        // These three stamps must be the values CachedWorldShape compares, or the shape would be
        // computed again on every call.
        _shapeCache.Settings = _shapeSettings;
        _shapeCache.Poses = poses;
        _shapeCache.Epoch = epoch;
    }
}

bool Collider::TakesPart() const { return IsActiveAndEnabled() && !GetObject().IsPendingDestroy(); }

int Collider::GetLayer() const { return HasObject() ? GetObject().GetLayer() : 0; }

} // namespace engine::physics
