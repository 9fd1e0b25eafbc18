/*
 * Forwards building calls to a sequence that the handle refers to but does not keep alive. Each
 * call looks the sequence up again and does nothing if it is gone or killed, then returns the
 * handle so that calls can be chained either way.
 */
#include "engine/tween/SequenceHandle.h"

#include <utility>

namespace engine::tween {

Sequence* SequenceHandle::GetSequence() const {
    // The temporary lock ends with this statement, so the pointer carries no ownership and is
    // meant for use at once, not for keeping.
    Sequence* sequence = _sequence.lock().get();
    return sequence != nullptr && !sequence->IsKilled() ? sequence : nullptr;
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // Holds the tween through the call; an empty result skips the append silently. A tween already
    // in a sequence still throws from Sequence::Append.
    auto part = tween.Lock();
    if (Sequence* sequence = GetSequence(); sequence != nullptr && part) sequence->Append(std::move(part));
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    auto part = tween.Lock();
    if (Sequence* sequence = GetSequence(); sequence != nullptr && part) sequence->Join(std::move(part));
    return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
    auto part = tween.Lock();
    if (Sequence* sequence = GetSequence(); sequence != nullptr && part) sequence->Insert(at, std::move(part));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (Sequence* sequence = GetSequence()) sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
    if (Sequence* sequence = GetSequence()) sequence->PrependInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(Tween::Callback callback) {
    // If the sequence is gone, the callback is dropped without being run.
    if (Sequence* sequence = GetSequence()) sequence->AppendCallback(std::move(callback));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, Tween::Callback callback) {
    if (Sequence* sequence = GetSequence()) sequence->InsertCallback(at, std::move(callback));
    return *this;
}

} // namespace engine::tween
