/*
 * Finds the other side's object, asking the body first because a collider may sit on a child of
 * the body's object.
 */
#include "engine/physics/Collision.h"

#include "engine/scene/SceneObject.h"

namespace engine::physics {

scene::SceneObject* Collision::GetGameObject() const {
    if (const auto* body = Rigidbody.Get()) return &body->GetObject();
    if (const auto* collider = Collider.Get()) return &collider->GetObject();
    return nullptr;
}

} // namespace engine::physics
