/*
 * Maps a curve name and a progress value to eased progress by calling the matching tweeny curve
 * from 0 to 1. Evaluate keeps no state, so the same input gives the same result and calls can come
 * in any order.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>

namespace engine::tween {

float Evaluate(Ease ease, float t) {
    using E = tweeny::easing;
    // Progress before the start or past the end takes the curve's end value instead of running the
    // formula outside its range.
    t = std::clamp(t, 0.0F, 1.0F);
    // The curves run on 0..1 and the tween lerps itself, so any value type eases the same way.
    switch (ease) {
    case Ease::Linear: return E::linear.run(t, 0.0F, 1.0F);
    case Ease::InSine: return E::sinusoidalIn.run(t, 0.0F, 1.0F);
    case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0F, 1.0F);
    case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0F, 1.0F);
    // Halfway, the three quadratic forms differ clearly: at t = 0.5 In gives 0.25, Out gives 0.75
    // and InOut gives 0.5.
    case Ease::InQuad: return E::quadraticIn.run(t, 0.0F, 1.0F);
    case Ease::OutQuad: return E::quadraticOut.run(t, 0.0F, 1.0F);
    case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0F, 1.0F);
    case Ease::InCubic: return E::cubicIn.run(t, 0.0F, 1.0F);
    case Ease::OutCubic: return E::cubicOut.run(t, 0.0F, 1.0F);
    case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0F, 1.0F);
    case Ease::InQuart: return E::quarticIn.run(t, 0.0F, 1.0F);
    case Ease::OutQuart: return E::quarticOut.run(t, 0.0F, 1.0F);
    case Ease::InOutQuart: return E::quarticInOut.run(t, 0.0F, 1.0F);
    case Ease::InQuint: return E::quinticIn.run(t, 0.0F, 1.0F);
    case Ease::OutQuint: return E::quinticOut.run(t, 0.0F, 1.0F);
    case Ease::InOutQuint: return E::quinticInOut.run(t, 0.0F, 1.0F);
    // An exponential only nears its resting end: 2^(10(t - 1)) at t = 0 is 2^-10, about 0.001, not
    // 0. The guard returns the exact end so a tween does not begin slightly off its start value;
    // OutExpo needs the same at 1, and InOutExpo at both ends.
    case Ease::InExpo: return t <= 0.0F ? 0.0F : E::exponentialIn.run(t, 0.0F, 1.0F);
    case Ease::OutExpo: return t >= 1.0F ? 1.0F : E::exponentialOut.run(t, 0.0F, 1.0F);
    case Ease::InOutExpo:
        return t <= 0.0F ? 0.0F : t >= 1.0F ? 1.0F : E::exponentialInOut.run(t, 0.0F, 1.0F);
    case Ease::InCirc: return E::circularIn.run(t, 0.0F, 1.0F);
    case Ease::OutCirc: return E::circularOut.run(t, 0.0F, 1.0F);
    case Ease::InOutCirc: return E::circularInOut.run(t, 0.0F, 1.0F);
    // Only the input is clamped. Elastic and back results may leave 0..1, so callers must accept
    // values outside that range.
    case Ease::InElastic: return E::elasticIn.run(t, 0.0F, 1.0F);
    case Ease::OutElastic: return E::elasticOut.run(t, 0.0F, 1.0F);
    case Ease::InOutElastic: return E::elasticInOut.run(t, 0.0F, 1.0F);
    case Ease::InBack: return E::backIn.run(t, 0.0F, 1.0F);
    case Ease::OutBack: return E::backOut.run(t, 0.0F, 1.0F);
    case Ease::InOutBack: return E::backInOut.run(t, 0.0F, 1.0F);
    case Ease::InBounce: return E::bounceIn.run(t, 0.0F, 1.0F);
    case Ease::OutBounce: return E::bounceOut.run(t, 0.0F, 1.0F);
    case Ease::InOutBounce: return E::bounceInOut.run(t, 0.0F, 1.0F);
    }
    // Reached only by a value that is no named enumerator; it then eases linearly. With no default
    // case, compilers can warn when a new curve lacks its line.
    return t;
}

} // namespace engine::tween
