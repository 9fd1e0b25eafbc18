#include "Common/Ecs/EntityEcsComponent.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"

namespace Common::Ecs {

void EntityEcsComponent::Destroy() {
    if (!IsEcsInited()) return;
    engine::ecs::World* world = World();
    // The scene may outlive its world by a frame at teardown.
    if (world == nullptr || !world->IsEntityAlive(EcsEntity())) return;
    EcsFactory::GetOrCreate<Destroy::Destroy>(EcsEntity(), *world);
}

} // namespace Common::Ecs
