/*
 * Copies the touch position to BeginTouchPosition in a Began pass and empties it in every other,
 * so it must run after phase and position are written.
 */
#include "Common/Ecs/Inputs/BeginTouchInputSystem.h"

namespace Common::Ecs::Inputs {

void BeginTouchInputSystem::Run(engine::ecs::Systems& /*systems*/) {
    for (const engine::ecs::Entity entity : _filter.Value()) {
        PlayerInput& input = _inputs.Value().Get(entity);
        if (input.TouchPosition && input.TouchPhase == CustomTouchPhase::Began) {
            input.BeginTouchPosition = input.TouchPosition;
        } else {
            input.BeginTouchPosition.reset();
        }
    }
}

} // namespace Common::Ecs::Inputs
