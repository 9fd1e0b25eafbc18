/*
 * Forwards calls to a tween held by weak reference, checking before each one that it still exists
 * and is not killed. The setters return the handle even when the tween is dead, so a chain can
 * always go on. A handle does not keep its tween alive; another owner, such as a TweenManager, has
 * to.
 */
#include "engine/tween/TweenHandle.h"

#include <utility>

namespace engine::tween {

Tween* TweenHandle::Get() const {
    // The temporary shared pointer is gone after this statement, so the result is valid only while
    // another owner holds the tween.
    Tween* tween = _tween.lock().get();
    return tween != nullptr && !tween->IsKilled() ? tween : nullptr;
}

std::shared_ptr<Tween> TweenHandle::Lock() const {
    // Unlike Get, the result shares ownership: the tween cannot be freed while the caller holds
    // it, though it can still be killed.
    auto tween = _tween.lock();
    return tween && !tween->IsKilled() ? tween : nullptr;
}

bool TweenHandle::IsPlaying() const {
    const Tween* tween = Get();
    return tween != nullptr && tween->IsPlaying();
}

bool TweenHandle::IsComplete() const {
    const Tween* tween = Get();
    // After auto-kill Get returns null, so a tween that finished that way reads as false here;
    // with auto-kill off it stays true.
    return tween != nullptr && tween->IsComplete();
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* tween = Get()) tween->SetDelay(seconds);
    return *this;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* tween = Get()) tween->SetEase(ease);
    return *this;
}

TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    if (Tween* tween = Get()) tween->SetUnscaledTime(unscaled);
    return *this;
}

TweenHandle& TweenHandle::SetAutoKill(bool autoKill) {
    if (Tween* tween = Get()) tween->SetAutoKill(autoKill);
    return *this;
}

TweenHandle& TweenHandle::SetLink(const scene::Component& target) {
    if (Tween* tween = Get()) tween->SetLink(target);
    return *this;
}

TweenHandle& TweenHandle::OnStart(Tween::Callback callback) {
    // Each event has one slot, so this replaces any callback set before.
    if (Tween* tween = Get()) tween->OnStart = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(Tween::Callback callback) {
    if (Tween* tween = Get()) tween->OnUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnStepComplete(Tween::Callback callback) {
    if (Tween* tween = Get()) tween->OnStepComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnComplete(Tween::Callback callback) {
    if (Tween* tween = Get()) tween->OnComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnKill(Tween::Callback callback) {
    if (Tween* tween = Get()) tween->OnKill = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* tween = Get()) tween->SetLoops(loops, type);
    return *this;
}

TweenHandle& TweenHandle::From() {
    if (Tween* tween = Get()) tween->From();
    return *this;
}

void TweenHandle::Pause() {
    if (Tween* tween = Get()) tween->Pause();
}

void TweenHandle::Play() {
    if (Tween* tween = Get()) tween->Play();
}

void TweenHandle::Restart() {
    if (Tween* tween = Get()) tween->Restart();
}

void TweenHandle::Kill(bool complete) {
    if (Tween* tween = Get()) tween->Kill(complete);
}

void TweenHandle::Complete() {
    if (Tween* tween = Get()) tween->Complete();
}

} // namespace engine::tween
