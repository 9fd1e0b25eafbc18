#pragma once
#include "Common/Ecs/Inputs/GestureRaycastSystem.h"

namespace Common::Ecs::Inputs {

// What lies under a hold once the press is too long for a click, every pass until it moves or lifts.
class HoldRaycastSystem final : public GestureRaycastSystem<HoldRaycastData> {
public:
    using GestureRaycastSystem::GestureRaycastSystem;

protected:
    [[nodiscard]] std::optional<glm::vec3> GesturePoint(const PlayerInput& input) const override {
        return input.JustClickPosition ? std::nullopt : input.HoldPosition;
    }
};

} // namespace Common::Ecs::Inputs
