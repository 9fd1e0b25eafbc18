/*
 * Fills the PlayerInput record from the device's first finger and derives the gestures from it.
 * Touch phase and position are written first; the begin, hold and click systems then read them and
 * keep their own fields. The lock comes after these, so it wipes whatever they produced before the
 * raycasts read it. Hold and click carry state from one pass to the next, so both depend on seeing
 * the Began phase of a press.
 */
#include "Common/Ecs/Inputs/InputSystems.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Inputs/ProxyInput.h"

#include "engine/core/Time.h"

#include <glm/glm.hpp>

namespace Common::Ecs::Inputs {

void UpdateInputSystem::Init(engine::ecs::Systems& /*systems*/) {
    auto& world = _world.Value();
    Entity entity = 0;
    EcsFactory::AddNew<PlayerInput>(world, entity);
    _provider.SetInput(EcsFactory::GetPackedEntity(entity, world));
}

void LockInputSystem::Run(engine::ecs::Systems& /*systems*/) {
    if (!_provider.IsLocked()) return;
    // The wipe also drops HoldPosition and JustClickPosition, so a press caught by the lock yields
    // no hold or click after the unlock; that takes a new press.
    for (const engine::ecs::Entity entity : _filter.Value()) _inputs.Value().Get(entity).Clear();
}

namespace {

CustomTouchPhase ToCustomPhase(engine::input::TouchPhase phase) {
    switch (phase) {
    case engine::input::TouchPhase::Began: return CustomTouchPhase::Began;
    case engine::input::TouchPhase::Ended: return CustomTouchPhase::Ended;
    // A cancelled touch does not count as lifted, so it cannot complete a click.
    default: return CustomTouchPhase::InProcess;
    }
}

} // namespace

void TouchInputSystem::Run(engine::ecs::Systems& /*systems*/) {
    for (const engine::ecs::Entity entity : _filter.Value()) {
        PlayerInput& input = _inputs.Value().Get(entity);
        if (_input.TouchCount() == 0) {
            input.TouchPosition.reset();
            // The gesture fields are left alone here; the systems that own them clear them on
            // seeing None.
            input.TouchPhase = CustomTouchPhase::None;
            continue;
        }
        const auto& touch = _input.GetTouch(0);
        input.TouchPosition = glm::vec3(touch.Position, 0.0F);
        input.TouchPhase = ToCustomPhase(touch.Phase);
    }
}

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

namespace {

// Distances in screen widths on both axes, so the threshold is the same either way on a tall screen.
bool IsStopHold(const engine::scene::Camera* camera, const std::optional<glm::vec3>& previous,
                const std::optional<glm::vec3>& next, float stopHoldDelta) {
    if (!next) return true;
    if (!previous) return false;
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
        // Setting the point before the distance test means a new press is never measured from an
        // older one.
        if (input.TouchPhase == CustomTouchPhase::Began) input.HoldPosition = input.TouchPosition;
        if (IsStopHold(camera, input.HoldPosition, input.TouchPosition, stopHoldDelta)) input.HoldPosition.reset();
    }
}

namespace {

// Unlike IsStopHold, this compares plain viewport fractions: with a delta of 0.05 on a 1000 by
// 2000 screen the limit is 50 pixels across but 100 up.
bool IsNear(const engine::scene::Camera* camera, const glm::vec3& from, const glm::vec3& to, float delta) {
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
        // The Began pass counts too: with a dt of 0.1, a press seen as Began, InProcess and Ended
        // reaches 0.3.
        if (phase != CustomTouchPhase::None) input.CurrentJustClickTime += dt;
        if (phase == CustomTouchPhase::Ended && input.CurrentJustClickTime <= settings.MaxJustClickTime &&
            input.JustClickPosition && input.TouchPosition &&
            IsNear(camera, *input.JustClickPosition, *input.TouchPosition, settings.StopJustClickDelta)) {
            // JustClickPosition stays set through this pass, since JustClickRaycastSystem casts
            // from it.
            input.IsJustClick = true;
        }
        // Tested after the click, so an open pop-up cancels one completed in this same pass.
        // During an overlong press the timer returns to zero and counts again, but the empty
        // JustClickPosition keeps that press from clicking.
        if (phase == CustomTouchPhase::None || ProxyInput::IsAnyPopups(_uiMain, _sharedDataProvider) ||
            input.CurrentJustClickTime > settings.MaxJustClickTime) {
            ResetClick(input);
        }
    }
}

} // namespace Common::Ecs::Inputs
