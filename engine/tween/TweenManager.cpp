/*
 * Owns the tweens in one list and steps them by index in each Tick. The factory methods build a
 * value tween, a shake or a sequence, append it to the list and return a weak handle. Callbacks
 * can append to the list or kill entries while a loop is running, so the loops copy each pointer
 * before using it, and _ticking makes Kill and KillAll leave the erasing to Tick.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <utility>

namespace engine::tween {

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
    // Made before the move below empties the pointer. A null tween is not listed and gives an
    // inactive handle.
    TweenHandle handle(tween);
    if (tween) _tweens.push_back(std::move(tween));
    return handle;
}

void TweenManager::Tick(float scaledDelta, float unscaledDelta) {
    _ticking = true;
    // Fixed before the loop, so tweens appended by callbacks wait for the next Tick.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // A copy keeps the tween alive through callbacks that kill it.
        const std::shared_ptr<Tween> tween = _tweens[i];
        // A tween put into a sequence after it was added stays listed until the sweep below;
        // skipping it avoids a second step on top of the one its sequence gives it.
        if (tween->IsKilled() || tween->IsOwned()) continue;
        // Has to come before Advance, because the getters and setters made below hold plain
        // references to their target.
        if (tween->IsLinkGone()) {
            tween->KillSilently();
            continue;
        }
        tween->Advance(tween->IsUnscaledTime() ? unscaledDelta : scaledDelta);
    }
    _ticking = false;
    std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return t->IsKilled() || t->IsOwned(); });
}

TweenHandle TweenManager::Move(scene::Transform& target, const glm::vec3& to, float duration) {
    // The link is what keeps these lambdas from running after the transform is destroyed. The
    // position is not read here but when the tween starts, or earlier through From.
    return To<glm::vec3>([&target] { return target.GetPosition(); },
                         [&target](const glm::vec3& v) { target.SetPosition(v); }, to, duration, &target);
}

TweenHandle TweenManager::MoveLocal(scene::Transform& target, const glm::vec3& to, float duration) {
    return To<glm::vec3>([&target] { return target.GetLocalPosition(); },
                         [&target](const glm::vec3& v) { target.SetLocalPosition(v); }, to, duration, &target);
}

TweenHandle TweenManager::Rotate(scene::Transform& target, const glm::vec3& toDegrees, float duration) {
    // The angles become a single orientation, so the number of turns is lost: from no rotation,
    // 270 degrees about one axis plays as 90 degrees the other way.
    return To<glm::quat>([&target] { return target.GetRotation(); },
                         [&target](const glm::quat& q) { target.SetRotation(q); }, glm::quat(glm::radians(toDegrees)),
                         duration, &target);
}

TweenHandle TweenManager::RotateLocal(scene::Transform& target, const glm::vec3& toDegrees, float duration) {
    return To<glm::quat>([&target] { return target.GetLocalRotation(); },
                         [&target](const glm::quat& q) { target.SetLocalRotation(q); },
                         glm::quat(glm::radians(toDegrees)), duration, &target);
}

TweenHandle TweenManager::Scale(scene::Transform& target, const glm::vec3& to, float duration) {
    return To<glm::vec3>([&target] { return target.GetLocalScale(); },
                         [&target](const glm::vec3& v) { target.SetLocalScale(v); }, to, duration, &target);
}

TweenHandle TweenManager::Scale(scene::Transform& target, float to, float duration) {
    return Scale(target, glm::vec3(to), duration);
}

TweenHandle TweenManager::ShakePosition(scene::Transform& target, const ShakeSettings& settings) {
    return Add(std::make_shared<ShakeTween>(target, settings, _random));
}

TweenHandle TweenManager::Float(float from, float to, float duration, std::function<void(float)> onValue,
                                const scene::Component* link) {
    // The start value is a captured constant. With an empty onValue the tween still runs and fires
    // its own callbacks.
    auto tween = std::make_shared<ValueTween<float>>([from] { return from; },
                                                     [onValue = std::move(onValue)](const float& v) {
                                                         if (onValue) onValue(v);
                                                     },
                                                     to, duration);
    if (link != nullptr) tween->SetLink(*link);
    return Add(std::move(tween));
}

TweenHandle TweenManager::DelayedCall(float seconds, Tween::Callback callback) {
    // The sequence holds only an interval, and the callback is its OnComplete: Kill(true) runs it
    // early, a plain Kill drops it.
    auto sequence = std::make_shared<Sequence>();
    sequence->AppendInterval(seconds);
    sequence->OnComplete = std::move(callback);
    return Add(std::move(sequence));
}

SequenceHandle TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    // Listed while still empty, so it should be filled before the next Tick steps it.
    _tweens.push_back(sequence);
    return SequenceHandle(sequence);
}

int TweenManager::Kill(const scene::Component& target, bool complete) {
    int killed = 0;
    // By index: completing one may make others.
    for (size_t i = 0; i < _tweens.size(); ++i) {
        const std::shared_ptr<Tween> tween = _tweens[i];
        // Tweens owned by a sequence are passed over even when they are linked to the target.
        if (tween->IsKilled() || tween->IsOwned() || !tween->IsLinkedTo(target)) continue;
        tween->Kill(complete);
        ++killed;
    }
    // Erasing during a Tick would shift the entries its loop is indexing, so killed ones then wait
    // for its sweep.
    if (!_ticking) std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return t->IsKilled(); });
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    for (size_t i = 0; i < _tweens.size(); ++i) {
        const std::shared_ptr<Tween> tween = _tweens[i];
        if (tween->IsKilled() || tween->IsOwned()) continue;
        tween->Kill(complete);
        ++killed;
    }
    if (!_ticking) std::erase_if(_tweens, [](const std::shared_ptr<Tween>& t) { return t->IsKilled(); });
    return killed;
}

int TweenManager::ActiveCount() const {
    // The list size would be too high, since killed and owned entries stay until the next sweep.
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const std::shared_ptr<Tween>& t) {
        return !t->IsKilled() && !t->IsOwned();
    }));
}

} // namespace engine::tween
