#pragma once
#include "engine/tween/Tween.h"

#include <memory>

namespace engine::tween {

// A weak reference to a tween: every call is a no-op (and every query false) once the tween has been
// killed or freed, so owners can keep one and kill it blindly. Setters chain.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(const std::shared_ptr<Tween>& tween) : _tween(tween) {}

    // The tween while it lives and is not killed, else null.
    [[nodiscard]] Tween* Get() const;
    [[nodiscard]] std::shared_ptr<Tween> Lock() const;
    [[nodiscard]] bool IsActive() const { return Get() != nullptr; }
    [[nodiscard]] explicit operator bool() const { return IsActive(); }
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsComplete() const;

    TweenHandle& SetDelay(float seconds);
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    TweenHandle& SetAutoKill(bool autoKill);
    TweenHandle& SetLink(const scene::Component& target);
    TweenHandle& From();
    TweenHandle& OnStart(Tween::Callback callback);
    TweenHandle& OnUpdate(Tween::Callback callback);
    TweenHandle& OnStepComplete(Tween::Callback callback);
    TweenHandle& OnComplete(Tween::Callback callback);
    TweenHandle& OnKill(Tween::Callback callback);

    void Pause();
    void Play();
    void Restart();
    // Stops the tween; with complete it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    void Complete();
    // Forgets the tween without touching it.
    void Reset() { _tween.reset(); }

private:
    std::weak_ptr<Tween> _tween;
};

} // namespace engine::tween
