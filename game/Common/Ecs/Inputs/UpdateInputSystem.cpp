/*
 * Creates an entity with a PlayerInput record at start-up and stores its packed reference in the
 * provider for later lookups.
 */
#include "Common/Ecs/Inputs/UpdateInputSystem.h"

#include "Common/Ecs/EcsFactory.h"

namespace Common::Ecs::Inputs {

void UpdateInputSystem::Init(engine::ecs::Systems& /*systems*/) {
    auto& world = _world.Value();
    Entity entity = 0;
    EcsFactory::AddNew<PlayerInput>(world, entity);
    _provider.SetInput(EcsFactory::GetPackedEntity(entity, world));
}

} // namespace Common::Ecs::Inputs
