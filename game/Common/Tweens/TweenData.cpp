/*
 * Holds the shared part of the tween descriptions and the factory that finishes their live tweens.
 * A concrete CreateTween builds the raw tween and passes it to SetupParameters, which sets the
 * delay and then applies the parameters in list order.
 */
#include "Common/Tweens/TweenData.h"

#include "Common/Tweens/TweenAnimation.h"

#include "engine/tween/Sequence.h"

#include <stdexcept>
#include <utility>

namespace Common::Tweens {

TweenData& TweenData::AddParameter(std::shared_ptr<const TweenParameter> parameter) {
    _parameters.push_back(std::move(parameter));
    return *this;
}

TweenAnimation TweenData::CreateLogic(engine::tween::TweenManager& tweens) const {
    // The animation shares ownership of the description. shared_from_this throws std::bad_weak_ptr
    // if no shared_ptr holds it.
    return TweenAnimation(tweens, shared_from_this());
}

engine::tween::TweenHandle TweensFactory::SetupParameters(engine::tween::TweenHandle tween, const TweenData& tweenData) {
    // A zero or negative delay sets nothing on the tween.
    if (tweenData.Delay() > 0) tween.SetDelay(tweenData.Delay());
    return SetTweenParameters(tween, tweenData.GetParameters());
}

engine::tween::TweenHandle TweensFactory::SetTweenParameters(engine::tween::TweenHandle tween,
                                                             const TweenData::Parameters& parameters) {
    for (const auto& parameter : parameters) {
        // The cast of an empty entry gives null in each branch, so it ends in the throwing else
        // like an unknown kind.
        if (const auto* ease = dynamic_cast<const SetEasy*>(parameter.get())) {
            tween.SetEase(ease->Ease);
        } else if (dynamic_cast<const UnscaleTime*>(parameter.get()) != nullptr) {
            tween.SetUnscaledTime(true);
        } else if (dynamic_cast<const FromVersion*>(parameter.get()) != nullptr) {
            // A group's sequence has no single value to turn around.
            if (dynamic_cast<engine::tween::Sequence*>(tween.Get()) == nullptr) tween.From();
        } else {
            // A half-set tween must not play on behind the error.
            tween.Kill(false);
            throw std::out_of_range("tweenParameter");
        }
    }
    return tween;
}

} // namespace Common::Tweens
