#pragma once
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/vec3.hpp>

namespace Common::Ecs::Commons {

// Seconds the entity has left; at 0 or below it is sent through the destroy pipeline.
struct LifeTime {
    float Value = 0;
};

// Seconds until the timer is due.
struct Timer {
    float Value = 0;
};

// One-frame flag: the entity's Timer is due (again in every pass while the Timer stays).
struct TimerDone {};

// A running scale of Transform from FromScale to ToScale over ScaleTime seconds.
struct Scaler {
    float ScaleTime = 0;
    float CurrentScaleTime = 0;
    glm::vec3 FromScale{1.0F};
    glm::vec3 ToScale{1.0F};
    engine::scene::Handle<engine::scene::Transform> Transform;
};

// One-frame flag: the entity's scale has just finished.
struct OnEndScale {};

// How far a timed change has got: elapsed / duration clamped to [0, 1]; a duration of 0 or less
// is done at once, so no change ever divides by zero.
[[nodiscard]] inline float Progress(float elapsed, float duration) {
    if (duration <= 0) return 1;
    const float t = elapsed / duration;
    return t < 0 ? 0 : (t > 1 ? 1 : t);
}

} // namespace Common::Ecs::Commons
