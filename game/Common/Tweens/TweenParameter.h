#pragma once
#include "engine/tween/Ease.h"

namespace Common::Tweens {

// One setting a tween description applies to the tween it makes; the kind is the setting.
class TweenParameter {
public:
    virtual ~TweenParameter() = default;

protected:
    TweenParameter() = default;
};

// The tween's easing curve.
class SetEasy final : public TweenParameter {
public:
    SetEasy() = default;
    explicit SetEasy(engine::tween::Ease ease) : Ease(ease) {}

    engine::tween::Ease Ease = engine::tween::DefaultEase;
};

// The tween runs on real time, so it plays on while the game is paused.
class UnscaleTime final : public TweenParameter {};

// The target jumps to the end value and animates back to the value it had; groups ignore it.
class FromVersion final : public TweenParameter {};

} // namespace Common::Tweens
