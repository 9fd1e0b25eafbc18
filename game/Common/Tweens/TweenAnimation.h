#pragma once
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"

#include <memory>

namespace engine::tween {
class TweenManager;
}

namespace Common::Tweens {

class TweenData;

// Owns the live tween of one description, so that its owner can restart or stop the animation.
// Owners call Clear when their view goes.
class TweenAnimation {
public:
    TweenAnimation(engine::tween::TweenManager& tweens, std::shared_ptr<const TweenData> tweenData);

    // Stops the running tween, then plays the description anew; onComplete runs when it ends by
    // itself. Errors of the description's parameters reach the caller.
    void Play(engine::tween::Tween::Callback onComplete);
    void Play();
    // Kills the running tween without completing it (its completion callback does not run).
    void Clear();

    [[nodiscard]] const engine::tween::TweenHandle& GetTween() const { return _tween; }
    [[nodiscard]] bool IsPlaying() const { return _tween.IsPlaying(); }

private:
    engine::tween::TweenManager* _tweens;
    std::shared_ptr<const TweenData> _tweenData;
    engine::tween::TweenHandle _tween;
};

} // namespace Common::Tweens
