#pragma once
#include "engine/scene/Transform.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/ValueTween.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace engine::tween {

// Makes tweens and steps every live one once a frame, in the order they were made; a tween made
// during a step is first stepped in the next one. Tweens made from a component are linked to it.
// The application ticks it in the routines-and-tweens step of the frame, after the scene updates.
class TweenManager {
public:
    explicit TweenManager(std::uint32_t seed = 5489U) : _random(seed) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Steps every tween by the scaled or the unscaled delta as it asks; drops the dead ones. A tween
    // whose link has been destroyed is dropped without touching anything.
    void Tick(float scaledDelta, float unscaledDelta);

    // Takes a tween of any kind under management.
    TweenHandle Add(std::shared_ptr<Tween> tween);

    TweenHandle Move(scene::Transform& target, const glm::vec3& to, float duration);
    TweenHandle MoveLocal(scene::Transform& target, const glm::vec3& to, float duration);
    // Euler angles in degrees; the rotation takes the shorter way.
    TweenHandle Rotate(scene::Transform& target, const glm::vec3& toDegrees, float duration);
    TweenHandle RotateLocal(scene::Transform& target, const glm::vec3& toDegrees, float duration);
    TweenHandle Scale(scene::Transform& target, const glm::vec3& to, float duration);
    TweenHandle Scale(scene::Transform& target, float to, float duration);
    TweenHandle ShakePosition(scene::Transform& target, const ShakeSettings& settings);

    // Any value through a getter and a setter; link, when given, ends the tween with that component.
    template <class T>
    TweenHandle To(typename ValueTween<T>::Getter getter, typename ValueTween<T>::Setter setter, const T& to,
                   float duration, const scene::Component* link = nullptr) {
        auto tween = std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), to, duration);
        if (link != nullptr) tween->SetLink(*link);
        return Add(std::move(tween));
    }
    // A float from one value to another, handed to onValue at every step.
    TweenHandle Float(float from, float to, float duration, std::function<void(float)> onValue,
                      const scene::Component* link = nullptr);
    // A callback after seconds (of scaled time unless set otherwise).
    TweenHandle DelayedCall(float seconds, Tween::Callback callback);
    SequenceHandle CreateSequence();

    // Kills every tween linked to the target; with complete, each first jumps to its end. Returns
    // how many were killed.
    int Kill(const scene::Component& target, bool complete = false);
    int KillAll(bool complete = false);
    // Live tweens under management, those inside sequences not counted.
    [[nodiscard]] int ActiveCount() const;
    // The random source of shakes.
    void SetSeed(std::uint32_t seed) { _random.seed(seed); }

private:
    std::vector<std::shared_ptr<Tween>> _tweens;
    std::mt19937 _random;
    bool _ticking = false;
};

} // namespace engine::tween
