#pragma once
#include "Common/Ecs/Inputs/GestureRaycastSystem.h"

namespace Common::Ecs::Inputs {

// What lies under the press point of a click, in the pass the click completes.
class JustClickRaycastSystem final : public GestureRaycastSystem<JustClickRaycastData> {
public:
    using GestureRaycastSystem::GestureRaycastSystem;

protected:
    [[nodiscard]] std::optional<glm::vec3> GesturePoint(const PlayerInput& input) const override {
        return input.IsJustClick ? input.JustClickPosition : std::nullopt;
    }
};

} // namespace Common::Ecs::Inputs
