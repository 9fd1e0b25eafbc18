#include "Common/Ecs/EntityEcsComponent.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"

namespace Common::Ecs {

void EntityEcsComponent::Destroy() {
    engine::ecs::World* world = nullptr;
    engine::ecs::Entity entity = 0;
    // The scene may outlive its world by a frame at teardown, and a deleted entity's id may already
    // belong to another entity.
    if (!TryGetLiveEntity(world, entity)) return;
    EcsFactory::GetOrCreate<Destroy::Destroy>(entity, *world);
}

} // namespace Common::Ecs
