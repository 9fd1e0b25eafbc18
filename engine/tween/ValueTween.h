#pragma once
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <type_traits>
#include <utility>

namespace engine::tween {

// Tweens one value (float, glm vectors, or a rotation) through a getter and a setter. The start
// value is read when the delay is over unless From or SetStartValue gave it earlier.
template <class T>
class ValueTween final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), _get(std::move(getter)), _set(std::move(setter)), _end(end) {}

    void From() override {
        if (IsStarted() || _isFrom) return;
        _isFrom = true;
        _start = _end;
        _end = _get();
        _hasStart = true;
        _set(_start);
    }
    // Starts from this value instead of the target's, which is set to it at once.
    void SetStartValue(const T& start) {
        _start = start;
        _hasStart = true;
        _set(_start);
    }
    [[nodiscard]] const T& GetStartValue() const { return _start; }
    [[nodiscard]] const T& GetEndValue() const { return _end; }

protected:
    void Setup() override {
        if (_hasStart) return;
        _start = _get();
        _hasStart = true;
    }
    void Render(float eased, int incrementalLoops, int /*loopIndex*/) override {
        if constexpr (std::is_same_v<T, glm::quat>) {
            // glm's slerp takes the shorter way round.
            _set(glm::slerp(_start, _end, eased));
        } else {
            _set(_start + (_end - _start) * (eased + static_cast<float>(incrementalLoops)));
        }
    }

private:
    Getter _get;
    Setter _set;
    T _start{};
    T _end;
    bool _hasStart = false;
    bool _isFrom = false;
};

} // namespace engine::tween
