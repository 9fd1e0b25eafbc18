#include "engine/physics/Rigidbody.h"

namespace engine::physics {
namespace {

// Never destroyed: a component of a scene held by a static may be freed after this list would be.
EnabledList<Rigidbody>& EnabledBodies() {
    static auto* list = new EnabledList<Rigidbody>();
    return *list;
}

} // namespace

Rigidbody::Rigidbody(const Rigidbody& other)
    : scene::Component(other), _isKinematic(other._isKinematic), _useGravity(other._useGravity),
      _velocity(other._velocity) {}

// A component freed without its OnDisable (one never awoken) must not stay listed.
Rigidbody::~Rigidbody() { EnabledBodies().Remove(*this); }

std::span<Rigidbody* const> Rigidbody::Enabled() { return EnabledBodies().Items(); }

void Rigidbody::OnEnable() { EnabledBodies().Add(*this); }

void Rigidbody::OnDisable() { EnabledBodies().Remove(*this); }

} // namespace engine::physics
