/*
 * Collects the unbound entity-aware components first and registers their objects afterwards, so
 * the search is finished before any registration changes the scene.
 */
#include "Common/Ecs/Shared/RegisterMapObjectsSystem.h"

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Ecs/EcsFactory.h"

#include "engine/scene/Handle.h"

#include <vector>

namespace Common::Ecs::Shared {

void RegisterMapObjectsSystem::Run(engine::ecs::Systems& /*systems*/) {
    if (_wasInit) return;
    // Set before the work, so a pass that throws is not repeated. Two unbound components on one
    // object lead to one registration when the first binds both.
    _wasInit = true;
    std::vector<engine::scene::Handle<AEcsComponent>> unbound;
    for (AEcsComponent* component : _scenes.FindComponents<AEcsComponent>()) {
        if (!component->IsEcsInited()) unbound.emplace_back(component);
    }
    auto& world = _world.Value();
    for (const auto& handle : unbound) {
        // Bound meanwhile with an earlier component of its object, or gone with it.
        AEcsComponent* component = handle.Get();
        if (component == nullptr || component->IsEcsInited()) continue;
        EcsFactory::RegisterInEcs(component->GetObject(), world);
    }
}

} // namespace Common::Ecs::Shared
