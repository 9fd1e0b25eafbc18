/*
 * Plays a shared description by asking it for a fresh tween each time and keeping the handle.
 */
#include "Common/Tweens/TweenAnimation.h"

#include "Common/Tweens/TweenData.h"

#include <utility>

namespace Common::Tweens {

TweenAnimation::TweenAnimation(engine::tween::TweenManager& tweens, std::shared_ptr<const TweenData> tweenData)
    : _tweens(&tweens), _tweenData(std::move(tweenData)) {}

void TweenAnimation::Play(engine::tween::Tween::Callback onComplete) {
    Play();
    // Attached after Play(), since Play() drops the old handle and stores a new one.
    _tween.OnComplete(std::move(onComplete));
}

void TweenAnimation::Play() {
    Clear();
    if (_tweenData) _tween = _tweenData->CreateTween(*_tweens);
}

void TweenAnimation::Clear() {
    _tween.Kill(false);
    _tween.Reset();
}

} // namespace Common::Tweens
