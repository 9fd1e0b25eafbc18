#pragma once
#include <glm/vec3.hpp>

#include <optional>

namespace Common::Ecs::Inputs {

enum class CustomTouchPhase {
    None = 0, // no finger
    Began = 1,
    InProcess = 2, // moved, stayed or cancelled
    Ended = 3,
};

// The first finger as the gameplay systems read it, rebuilt every pass on the input entity.
// Positions are screen pixels with z = 0.
struct PlayerInput {
    std::optional<glm::vec3> TouchPosition;
    CustomTouchPhase TouchPhase = CustomTouchPhase::None;
    // Set only in the pass the touch began.
    std::optional<glm::vec3> BeginTouchPosition;
    // Where the press began, while it has not moved beyond the hold threshold.
    std::optional<glm::vec3> HoldPosition;
    // Where the press began, while it is still short enough to be a click.
    std::optional<glm::vec3> JustClickPosition;
    // Seconds of game time since the press began.
    float CurrentJustClickTime = 0;
    // True only in the pass in which a click was completed.
    bool IsJustClick = false;

    void Clear() { *this = PlayerInput{}; }
};

} // namespace Common::Ecs::Inputs
