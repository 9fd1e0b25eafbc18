/*
 * Checks that a contact still refers to live entities; a trigger also needs its collider, a
 * collision holds none.
 */
#include "Common/Ecs/Physics/PhysicComponents.h"

#include "Common/Ecs/EcsFactory.h"

namespace Common::Ecs::Physics {

bool PhysicTriggerData::IsValid() const {
    return EcsFactory::IsValid(FirstEntity) && EcsFactory::IsValid(OtherEntity) && TriggerCollider;
}

bool PhysicCollisionData::IsValid() const {
    return EcsFactory::IsValid(FirstEntity) && EcsFactory::IsValid(OtherEntity);
}

} // namespace Common::Ecs::Physics
