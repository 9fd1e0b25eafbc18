#pragma once

namespace engine::physics {

class Collider;
struct Collision;

// Implemented by a component that wants to hear of its object's contacts. It is told of the
// contacts of the colliders on its object and, when its object holds a rigid body, of the colliders
// moving with that body. Only enabled components on active objects are told. Calls come from
// PhysicsWorld::Simulate after the step's movement; what a callback changes (moves, enables,
// destroys) shows from the next step.
class IPhysicsListener {
public:
    virtual ~IPhysicsListener() = default;

    // other: the collider of the other side of a trigger contact.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnTriggerStay(Collider& other) { (void)other; }
    virtual void OnTriggerExit(Collider& other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
    virtual void OnCollisionStay(const Collision& collision) { (void)collision; }
    virtual void OnCollisionExit(const Collision& collision) { (void)collision; }

protected:
    IPhysicsListener() = default;
    IPhysicsListener(const IPhysicsListener&) = default;
    IPhysicsListener& operator=(const IPhysicsListener&) = default;
};

} // namespace engine::physics
