#pragma once
#include "Common/Ecs/Inputs/GestureRaycastSystem.h"

namespace Common::Ecs::Inputs {

// What lies under a touch in the pass it began.
class BeginTouchRaycastSystem final : public GestureRaycastSystem<BeginTouchRaycastData> {
public:
    using GestureRaycastSystem::GestureRaycastSystem;

protected:
    [[nodiscard]] std::optional<glm::vec3> GesturePoint(const PlayerInput& input) const override {
        return input.BeginTouchPosition;
    }
};

} // namespace Common::Ecs::Inputs
