/*
 * Carries a description's settings over to a finished tween, the last step of CreateTween. The
 * kind of each parameter is found by trying casts in turn, so a new kind needs its own branch
 * here.
 */
#include "Common/Tweens/TweensFactory.h"

#include "engine/tween/Sequence.h"

#include <stdexcept>

namespace Common::Tweens {

engine::tween::TweenHandle TweensFactory::SetupParameters(engine::tween::TweenHandle tween, const TweenData& tweenData) {
    if (tweenData.Delay() > 0) tween.SetDelay(tweenData.Delay());
    return SetTweenParameters(tween, tweenData.GetParameters());
}

engine::tween::TweenHandle TweensFactory::SetTweenParameters(engine::tween::TweenHandle tween,
                                                             const TweenData::Parameters& parameters) {
    for (const auto& parameter : parameters) {
        // An empty entry fails all three casts and so reaches the throw. Entries before it have
        // already been applied by then.
        if (const auto* ease = dynamic_cast<const SetEasy*>(parameter.get())) {
            tween.SetEase(ease->Ease);
        } else if (dynamic_cast<const UnscaleTime*>(parameter.get()) != nullptr) {
            tween.SetUnscaledTime(true);
        } else if (dynamic_cast<const FromVersion*>(parameter.get()) != nullptr) {
            // A group's sequence has no single value to turn around.
            if (dynamic_cast<engine::tween::Sequence*>(tween.Get()) == nullptr) tween.From();
        } else {
            throw std::out_of_range("tweenParameter");
        }
    }
    return tween;
}

} // namespace Common::Tweens
