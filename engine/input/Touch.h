#pragma once
#include <glm/vec2.hpp>

#include <string_view>

namespace engine::input {

// Where a finger is in its press during the current frame.
enum class TouchPhase {
    Began,      // the finger went down this frame
    Moved,      // it moved since the last frame
    Stationary, // it is down and has not moved since the last frame
    Ended,      // it was lifted this frame
    Canceled,   // the platform took the touch away (e.g. the app lost the screen)
};

[[nodiscard]] constexpr std::string_view ToString(TouchPhase phase) {
    switch (phase) {
    case TouchPhase::Began: return "Began";
    case TouchPhase::Moved: return "Moved";
    case TouchPhase::Stationary: return "Stationary";
    case TouchPhase::Ended: return "Ended";
    case TouchPhase::Canceled: return "Canceled";
    }
    return "?";
}

// One finger on the screen as seen in the current frame. Positions are screen pixels from the
// bottom left, as the cameras take them.
struct Touch {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    glm::vec2 Position{0.0F};
    // Movement since the last frame; zero in the frame the touch began.
    glm::vec2 DeltaPosition{0.0F};
    // Where the finger went down.
    glm::vec2 StartPosition{0.0F};
};

} // namespace engine::input
