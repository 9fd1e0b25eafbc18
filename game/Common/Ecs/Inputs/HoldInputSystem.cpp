/*
 * Keeps HoldPosition at the start of a press while the finger stays near it, reading the phase and
 * position written earlier in the pass. Once cleared, it is set again only by a Began phase.
 */
#include "Common/Ecs/Inputs/HoldInputSystem.h"

#include "Common/Ecs/Inputs/ProxyInput.h"

#include <glm/glm.hpp>

namespace Common::Ecs::Inputs {
namespace {

// Distances in screen widths on both axes, so the threshold is the same either way on a tall screen.
bool IsStopHold(const engine::scene::Camera* camera, const std::optional<glm::vec3>& previous,
                const std::optional<glm::vec3>& next, float stopHoldDelta) {
    if (!next) return true;
    if (!previous) return false;
    // On a 1000 by 2000 screen the aspect is 2: 100 pixels up is 0.05 of the height, times 2 gives
    // 0.1, the same as 100 pixels across.
    const float aspect = ProxyInput::HeightOverWidth(camera);
    glm::vec2 a(ProxyInput::ToViewport(camera, *previous));
    glm::vec2 b(ProxyInput::ToViewport(camera, *next));
    a.y *= aspect;
    b.y *= aspect;
    const glm::vec2 d = a - b;
    return glm::dot(d, d) >= stopHoldDelta * stopHoldDelta;
}

} // namespace

void HoldInputSystem::Run(engine::ecs::Systems& /*systems*/) {
    const float stopHoldDelta = _assets.Settings().StopHoldDelta;
    const engine::scene::Camera* camera = _cameras.MainCamera();
    for (const engine::ecs::Entity entity : _filter.Value()) {
        PlayerInput& input = _inputs.Value().Get(entity);
        if (input.TouchPhase == CustomTouchPhase::None) {
            input.HoldPosition.reset();
            continue;
        }
        if (input.TouchPhase == CustomTouchPhase::Began) input.HoldPosition = input.TouchPosition;
        // In the Began pass both points are equal, so a positive threshold keeps the new hold.
        if (IsStopHold(camera, input.HoldPosition, input.TouchPosition, stopHoldDelta)) input.HoldPosition.reset();
    }
}

} // namespace Common::Ecs::Inputs
