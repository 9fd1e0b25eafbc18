#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <limits>

namespace engine::tween {

enum class LoopType {
    Restart,     // each loop starts again from the start value
    Yoyo,        // every second loop runs backwards
    Incremental, // each loop goes on from where the last one ended
};

// One animation on a timeline: a start delay, then loops of Duration seconds. Made and stepped by a
// TweenManager (or a Sequence that owns it); callers keep a TweenHandle. Callbacks may kill, start
// or restart any tween, this one included.
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int InfiniteLoops = -1;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Negative delays count as none.
    void SetDelay(float seconds);
    [[nodiscard]] float GetDelay() const { return _delay; }
    void SetEase(Ease ease) { _ease = ease; }
    [[nodiscard]] Ease GetEase() const { return _ease; }
    // InfiniteLoops repeats forever; 0 counts as 1. A sequence runs Yoyo loops as Restart.
    void SetLoops(int loops, LoopType type = LoopType::Restart);
    [[nodiscard]] int GetLoops() const { return _loops; }
    // Unscaled tweens run on real time, so they play on while the game is paused.
    void SetUnscaledTime(bool unscaled) { _unscaled = unscaled; }
    [[nodiscard]] bool IsUnscaledTime() const { return _unscaled; }
    // With auto-kill off, a completed tween stays (and can Restart) until it is killed.
    void SetAutoKill(bool autoKill) { _autoKill = autoKill; }
    [[nodiscard]] bool IsAutoKill() const { return _autoKill; }
    // The tween dies silently, touching nothing, once this component is destroyed.
    void SetLink(const scene::Component& target) { _link = scene::Handle<scene::Component>(const_cast<scene::Component&>(target)); }
    [[nodiscard]] bool IsLinkedTo(const scene::Component& target) const { return _link.Get() == &target; }
    [[nodiscard]] bool IsLinkGone() const { return _link.IsDestroyed(); }
    // Turns the tween around: the target jumps to the end value now and animates back to the value
    // it has. Only before the tween has started; a sequence ignores it.
    virtual void From() {}

    // Once, when the delay is over.
    Callback OnStart;
    // After every change of the animated value.
    Callback OnUpdate;
    // At the end of each loop.
    Callback OnStepComplete;
    // Once, when the last loop ends (or on Kill(true)).
    Callback OnComplete;
    // When the tween is killed, also by auto-kill after completing.
    Callback OnKill;

    // Seconds of one loop.
    [[nodiscard]] float GetDuration() const { return _duration; }
    // Delay plus every loop; infinity for endless loops.
    [[nodiscard]] float GetFullDuration() const;
    // Timeline seconds played, delay included.
    [[nodiscard]] float GetElapsed() const { return _time; }
    [[nodiscard]] int GetCompletedLoops() const { return _completedLoops; }
    [[nodiscard]] bool IsStarted() const { return _started; }
    [[nodiscard]] bool IsComplete() const { return _complete; }
    [[nodiscard]] bool IsKilled() const { return _killed; }
    [[nodiscard]] bool IsPaused() const { return _paused; }
    // Part of a sequence, which steps it.
    [[nodiscard]] bool IsOwned() const { return _owned; }
    [[nodiscard]] bool IsPlaying() const { return !_killed && !_paused && !_complete; }

    void Pause() { _paused = true; }
    void Play() { _paused = false; }
    // Back to the start of the delay and playing; a started tween shows its start value at once.
    void Restart();
    // Stops the tween for good; with complete, it first jumps to its end and calls OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (OnComplete runs); auto-kill applies.
    void Complete();
    // Stops without any callback (its target is gone).
    void KillSilently() { _killed = true; }

    // Moves the tween by seconds of its own clock (nothing while paused or complete).
    void Advance(float seconds);
    // Puts the tween at a timeline time, delay included: starts it when the delay is over, shows the
    // value and calls the callbacks of the loops and ends crossed going forward.
    void Goto(float time);

protected:
    explicit Tween(float duration) : _duration(duration > 0 ? duration : 0) {}
    // Reads the start values; runs once, when the delay is first over.
    virtual void Setup() = 0;
    // Shows eased progress of a loop; incrementalLoops counts the whole loops to add on.
    virtual void Render(float eased, int incrementalLoops, int loopIndex) = 0;
    void SetDuration(float duration) { _duration = duration > 0 ? duration : 0; }
    [[nodiscard]] LoopType GetLoopType() const { return _loopType; }

private:
    friend class Sequence;
    static void Fire(const Callback& callback);

    float _duration;
    float _delay = 0;
    Ease _ease = DefaultEase;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _autoKill = true;
    scene::Handle<scene::Component> _link;

    float _time = 0;
    int _completedLoops = 0;
    bool _started = false;
    bool _complete = false;
    bool _killed = false;
    bool _paused = false;
    bool _owned = false;
};

} // namespace engine::tween
