#pragma once
#include <optional>

namespace Common::Ecs::Inputs {

// The layers the touch raycasts look at, worked out once from the physics settings.
class InteractObjectService {
public:
    // Every layer that collides with "Default", without "Ignore Raycast"; computed on the first
    // call and kept, so later changes to the collision matrix are not seen.
    [[nodiscard]] int GetInteractRaycastLayerMask();

private:
    std::optional<int> _interactRaycastLayerMask;
};

} // namespace Common::Ecs::Inputs
