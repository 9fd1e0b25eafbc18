/*
 * Builds a layer bit mask from the collision matrix row of one layer and keeps it in an optional
 * for later calls.
 */
#include "Common/Ecs/Inputs/InteractObjectService.h"

#include "engine/physics/Physics.h"

namespace Common::Ecs::Inputs {

int InteractObjectService::GetInteractRaycastLayerMask() {
    if (!_interactRaycastLayerMask) {
        using engine::physics::Physics;
        const int defaultLayer = Physics::NameToLayer("Default");
        // Without a "Default" layer the mask is 0, and that 0 is kept too.
        int mask = defaultLayer < 0 ? 0 : Physics::GetLayerCollisionMask(defaultLayer);
        if (const int ignoreRaycast = Physics::NameToLayer("Ignore Raycast"); ignoreRaycast >= 0) {
            mask &= ~(1 << ignoreRaycast);
        }
        _interactRaycastLayerMask = mask;
    }
    return *_interactRaycastLayerMask;
}

} // namespace Common::Ecs::Inputs
