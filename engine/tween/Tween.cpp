/*
 * Turns a timeline time into a loop index and an eased progress, shows it through Render, then
 * fires the callbacks for the loops and the end it crossed. Goto does this work for stepping,
 * restarting and completing; only a started endless tween is finished separately, inside Kill.
 * Callbacks may kill the tween, so _killed is tested again after they run.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>

namespace engine::tween {

void Tween::Fire(const Callback& callback) {
    // A copy, so the callback may replace itself while it runs.
    if (!callback) return;
    const Callback copy = callback;
    copy();
}

void Tween::SetDelay(float seconds) { _delay = seconds > 0 ? seconds : 0; }

void Tween::SetLoops(int loops, LoopType type) {
    _loops = loops < 0 ? InfiniteLoops : std::max(loops, 1);
    _loopType = type;
}

float Tween::GetFullDuration() const {
    // Endless loops of zero length count as finite: the max below turns -1 into 1 and the result
    // is just the delay.
    if (_loops == InfiniteLoops && _duration > 0) return std::numeric_limits<float>::infinity();
    return _delay + _duration * static_cast<float>(std::max(_loops, 1));
}

void Tween::Restart() {
    if (_killed) return;
    _paused = false;
    _complete = false;
    _completedLoops = 0;
    _time = 0;
    // _started stays set, so Setup and OnStart do not run a second time and the start value read
    // earlier is reused.
    if (_started) Goto(0);
}

void Tween::Kill(bool complete) {
    if (_killed) return;
    if (complete && !_complete) {
        _autoKill = false; // the kill below is the one that counts
        if (std::isinf(GetFullDuration())) {
            // Endless: the end of the loop it is in.
            if (!_started) Goto(_delay);
            if (_killed) return;
            const int loopIndex = _completedLoops;
            const bool backwards = _loopType == LoopType::Yoyo && loopIndex % 2 == 1;
            Render(Evaluate(_ease, backwards ? 0.0F : 1.0F), _loopType == LoopType::Incremental ? loopIndex : 0,
                   loopIndex);
            Fire(OnUpdate);
            ++_completedLoops;
            if (!_killed) Fire(OnStepComplete);
        } else {
            Goto(GetFullDuration());
        }
        if (_killed) return;
        // A finite tween normally had its OnComplete from Goto; the endless branch above has not
        // fired it yet.
        if (!_complete) {
            _complete = true;
            Fire(OnComplete);
        }
    }
    if (_killed) return;
    _killed = true;
    Fire(OnKill);
}

void Tween::Complete() {
    if (_killed || _complete) return;
    if (std::isinf(GetFullDuration())) {
        // With no end to jump to, an endless tween is killed at the end of its current loop even
        // with auto-kill off.
        Kill(true);
        return;
    }
    Goto(GetFullDuration());
}

void Tween::Advance(float seconds) {
    if (_killed || _paused || _complete) return;
    Goto(_time + std::max(seconds, 0.0F));
}

void Tween::Goto(float time) {
    if (_killed) return;
    _time = std::max(time, 0.0F);
    if (!_started) {
        if (_time < _delay) return;
        _started = true;
        Setup();
        Fire(OnStart);
        if (_killed) return;
    }
    const float local = std::max(_time - _delay, 0.0F);
    const bool endless = _loops == InfiniteLoops && _duration > 0;
    const int loops = std::max(_loops, 1);
    int done = 0;
    float progress = 1;
    if (_duration > 0) {
        const float whole = std::floor(local / _duration);
        // Limited before the cast, because converting a float too large for int is undefined.
        done = whole >= static_cast<float>(std::numeric_limits<int>::max() / 2) ? std::numeric_limits<int>::max() / 2
                                                                                 : static_cast<int>(whole);
        progress = (local - static_cast<float>(done) * _duration) / _duration;
    } else {
        done = loops;
    }
    // With delay 1, duration 2 and 3 loops, time 6 gives local 5, done 2 and progress 0.5. Time 7
    // gives done 3, so the tween ends and shows loop index 2 at progress 1 instead of the start of
    // a fourth loop.
    const bool ends = !endless && done >= loops;
    int loopIndex = done;
    if (ends) {
        done = loops;
        loopIndex = loops - 1;
        progress = 1;
    }
    const bool backwards = _loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    const float eased = Evaluate(_ease, backwards ? 1 - progress : progress);
    Render(eased, _loopType == LoopType::Incremental ? loopIndex : 0, loopIndex);
    Fire(OnUpdate);
    while (_completedLoops < done && !_killed) {
        ++_completedLoops;
        Fire(OnStepComplete);
    }
    if (_killed) return;
    // Going back in time lowers the count without callbacks, so loops crossed forward again fire
    // again.
    _completedLoops = std::min(_completedLoops, done);
    if (!ends) {
        _complete = false;
        return;
    }
    if (_complete) return;
    _complete = true;
    Fire(OnComplete);
    if (_autoKill && !_owned && !_killed) {
        _killed = true;
        Fire(OnKill);
    }
}

} // namespace engine::tween
