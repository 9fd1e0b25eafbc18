/*
 * Plays a sorted list of tweens and callbacks as one tween. The building methods place entries and
 * lengthen the timeline; Render turns eased progress into a timeline time and PlayTo moves the
 * parts there and fires the callbacks passed. _played holds the furthest time reached in the
 * current loop, and _loop tells Render when to finish one pass and rewind for the next.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine::tween {
namespace {

float PartLength(const Tween& tween) {
    const float full = tween.GetFullDuration();
    // An endless part would make the timeline infinite, so it counts its delay plus one duration.
    return std::isinf(full) ? tween.GetDelay() + tween.GetDuration() : full;
}

} // namespace

Sequence::Sequence() : Tween(0) { SetEase(Ease::Linear); }

void Sequence::Add(float at, std::shared_ptr<Tween> tween) {
    if (!tween || tween.get() == this || tween->_owned || tween->_killed) {
        throw std::logic_error("a sequence takes only a free, live tween");
    }
    tween->_owned = true;
    at = std::max(at, 0.0F);
    // Measured before the move below empties the pointer.
    Grow(at + PartLength(*tween));
    Place({at, std::move(tween), {}});
}

void Sequence::Place(Entry entry) {
    // Kept in timeline order (ties in the order added), so one step calls back in time order.
    const auto at = std::upper_bound(_entries.begin(), _entries.end(), entry.At,
                                     [](float time, const Entry& e) { return time < e.At; });
    _entries.insert(at, std::move(entry));
}

void Sequence::Grow(float end) {
    _end = std::max(_end, end);
    SetDuration(_end);
}

void Sequence::Append(std::shared_ptr<Tween> tween) {
    // Taken before Add moves _end. Appending 2 s and then 3 s starts them at 0 and 2 with _end at
    // 5, and a following Join also starts at 2.
    _lastAppendAt = _end;
    Add(_end, std::move(tween));
}

void Sequence::Join(std::shared_ptr<Tween> tween) { Add(_lastAppendAt, std::move(tween)); }

void Sequence::Insert(float at, std::shared_ptr<Tween> tween) { Add(at, std::move(tween)); }

// Adds length but no entry, and leaves _lastAppendAt alone, so a later Join still pairs with the
// last appended tween.
void Sequence::AppendInterval(float seconds) { Grow(_end + std::max(seconds, 0.0F)); }

void Sequence::PrependInterval(float seconds) {
    seconds = std::max(seconds, 0.0F);
    // Equal shifts keep the entries sorted.
    for (auto& entry : _entries) entry.At += seconds;
    _lastAppendAt += seconds;
    Grow(_end + seconds);
}

void Sequence::AppendCallback(Callback callback) { Place({_end, nullptr, std::move(callback)}); }

void Sequence::InsertCallback(float at, Callback callback) {
    at = std::max(at, 0.0F);
    Grow(at);
    Place({at, nullptr, std::move(callback)});
}

size_t Sequence::GetTweenCount() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return e.Part != nullptr; }));
}

void Sequence::ResetParts() {
    // Newest first, so the earliest part's start value is what a shared target shows.
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
        if (it->Part && !it->Part->_killed && it->Part->_started) it->Part->Restart();
    }
    // Below zero, so a callback at time 0 passes the "after before" test again.
    _played = -1;
}

void Sequence::Render(float eased, int /*incrementalLoops*/, int loopIndex) {
    if (loopIndex != _loop) {
        // Going forward, the old loop is played out first, or callbacks near its end would be
        // lost. One of them may kill the sequence, hence the check that follows.
        if (loopIndex > _loop) PlayTo(_end);
        if (IsKilled()) return;
        ResetParts();
        _loop = loopIndex;
    } else if (GetElapsed() <= GetDelay() && _played >= 0) {
        ResetParts(); // restarted
    }
    PlayTo(eased * _end);
}

void Sequence::PlayTo(float inner) {
    const float before = _played;
    // Never moves back within a loop, so an ease that swings backwards does not fire a callback
    // twice. Going from 1 to 2 fires those at 1.5 and 2, but not the one at 1.
    _played = std::max(inner, _played);
    for (size_t i = 0; i < _entries.size() && !IsKilled(); ++i) {
        // Copies: a callback may add to or kill this sequence.
        const Entry entry = _entries[i];
        if (!entry.Part) {
            if (entry.At > before && entry.At <= inner) Fire(entry.Call);
            continue;
        }
        Tween& part = *entry.Part;
        if (part._killed) continue;
        if (part.IsLinkGone()) {
            part.KillSilently();
            continue;
        }
        // A part that has started is still moved when time falls back before its start, so it
        // follows the ease.
        if (inner < entry.At && !part._started) continue;
        // Capped at the part's length: at time 6, a part placed at 2 with length 3 goes to 3, not
        // 4.
        part.Goto(std::min(inner - entry.At, PartLength(part)));
    }
}

} // namespace engine::tween
