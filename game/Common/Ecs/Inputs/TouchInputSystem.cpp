/*
 * Copies the device's first touch into the input records at each run. Just the position and phase
 * are written here; the click and hold fields keep their values for the systems that own them.
 */
#include "Common/Ecs/Inputs/TouchInputSystem.h"

namespace Common::Ecs::Inputs {
namespace {

CustomTouchPhase ToCustomPhase(engine::input::TouchPhase phase) {
    switch (phase) {
    case engine::input::TouchPhase::Began: return CustomTouchPhase::Began;
    case engine::input::TouchPhase::Ended: return CustomTouchPhase::Ended;
    // Moves, stays and cancels share one phase, so a cancelled touch does not pass for a lifted
    // finger.
    default: return CustomTouchPhase::InProcess;
    }
}

} // namespace

void TouchInputSystem::Run(engine::ecs::Systems& /*systems*/) {
    for (const engine::ecs::Entity entity : _filter.Value()) {
        PlayerInput& input = _inputs.Value().Get(entity);
        if (_input.TouchCount() == 0) {
            input.TouchPosition.reset();
            input.TouchPhase = CustomTouchPhase::None;
            continue;
        }
        const auto& touch = _input.GetTouch(0);
        input.TouchPosition = glm::vec3(touch.Position, 0.0F);
        input.TouchPhase = ToCustomPhase(touch.Phase);
    }
}

} // namespace Common::Ecs::Inputs
