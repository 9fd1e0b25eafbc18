/*
 * Turns the touch phase and position of each input record into a click flag. Began stores the
 * start point, later passes add up frame time, and Ended checks both against the settings. The
 * state between passes lives in the record itself, so phase and position must be up to date before
 * this runs.
 */
#include "Common/Ecs/Inputs/JustClickInputSystem.h"

#include "Common/Ecs/Inputs/ProxyInput.h"

#include "engine/core/Time.h"

#include <glm/glm.hpp>

namespace Common::Ecs::Inputs {
namespace {

bool IsNear(const engine::scene::Camera* camera, const glm::vec3& from, const glm::vec3& to, float delta) {
    // Squared lengths are compared, so no root is needed: with delta 0.05, a move of 0.03 by 0.03
    // gives 0.0018 < 0.0025 and counts as near.
    const glm::vec2 d = glm::vec2(ProxyInput::ToViewport(camera, from)) - glm::vec2(ProxyInput::ToViewport(camera, to));
    return glm::dot(d, d) < delta * delta;
}

void ResetClick(PlayerInput& input) {
    input.JustClickPosition.reset();
    input.CurrentJustClickTime = 0;
    input.IsJustClick = false;
}

} // namespace

void JustClickInputSystem::Run(engine::ecs::Systems& /*systems*/) {
    const auto& settings = _assets.Settings();
    const engine::scene::Camera* camera = _cameras.MainCamera();
    const float dt = engine::core::Time::DeltaTime();
    for (const engine::ecs::Entity entity : _filter.Value()) {
        PlayerInput& input = _inputs.Value().Get(entity);
        // A click lives for one pass only, whatever the finger does next.
        input.IsJustClick = false;
        const auto phase = input.TouchPhase;
        if (phase == CustomTouchPhase::Began) {
            // A new press counts from zero, even when the last one never reached phase None.
            ResetClick(input);
            input.JustClickPosition = input.TouchPosition;
        }
        if (phase != CustomTouchPhase::None) input.CurrentJustClickTime += dt;
        if (phase == CustomTouchPhase::Ended && input.CurrentJustClickTime <= settings.MaxJustClickTime &&
            input.JustClickPosition && input.TouchPosition &&
            IsNear(camera, *input.JustClickPosition, *input.TouchPosition, settings.StopJustClickDelta)) {
            input.IsJustClick = true;
        }
        // Comes after the click test, so an open pop-up cancels a click set just above. After an
        // overlong press the timer restarts at 0, but the start point stays empty until the next
        // Began, so the release is no click.
        if (phase == CustomTouchPhase::None || ProxyInput::IsAnyPopups(_uiMain, _sharedDataProvider) ||
            input.CurrentJustClickTime > settings.MaxJustClickTime) {
            ResetClick(input);
        }
    }
}

} // namespace Common::Ecs::Inputs
