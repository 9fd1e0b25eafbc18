#pragma once
#include "Common/Tweens/TweenData.h"

#include "engine/tween/TweenHandle.h"

namespace Common::Tweens {

// Applies a description's delay and parameters to the tween made from it.
struct TweensFactory {
    // A positive Delay becomes the start delay, then the parameters apply; returns the same tween.
    static engine::tween::TweenHandle SetupParameters(engine::tween::TweenHandle tween, const TweenData& tweenData);
    // Each parameter in list order. Throws std::out_of_range("tweenParameter") for an empty entry or
    // a kind it does not know.
    static engine::tween::TweenHandle SetTweenParameters(engine::tween::TweenHandle tween,
                                                         const TweenData::Parameters& parameters);
};

} // namespace Common::Tweens
