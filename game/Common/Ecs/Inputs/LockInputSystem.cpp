/*
 * Resets the filtered input records to their defaults as long as the provider reports a lock.
 */
#include "Common/Ecs/Inputs/LockInputSystem.h"

namespace Common::Ecs::Inputs {

void LockInputSystem::Run(engine::ecs::Systems& /*systems*/) {
    if (!_provider.IsLocked()) return;
    for (const engine::ecs::Entity entity : _filter.Value()) _inputs.Value().Get(entity).Clear();
}

} // namespace Common::Ecs::Inputs
