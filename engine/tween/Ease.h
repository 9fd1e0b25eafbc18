#pragma once

namespace engine::tween {

// Easing curves; each maps progress 0..1 to eased progress (0 at 0, 1 at 1; back and elastic
// overshoot in between).
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The curve a tween gets when none is set.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Eased progress of t; t is clamped to 0..1 first.
[[nodiscard]] float Evaluate(Ease ease, float t);

} // namespace engine::tween
