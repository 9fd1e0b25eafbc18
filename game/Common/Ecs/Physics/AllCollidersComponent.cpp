/*
 * Forwards the entity, its world and the component's scene object to ProxyPhysics when the object
 * is registered.
 */
#include "Common/Ecs/Physics/AllCollidersComponent.h"

#include "Common/Ecs/Physics/ProxyPhysics.h"

namespace Common::Ecs::Physics {

void AllCollidersComponent::InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) {
    ProxyPhysics::GetOrCreateAllColliders(entity, world, GetObject());
}

} // namespace Common::Ecs::Physics
