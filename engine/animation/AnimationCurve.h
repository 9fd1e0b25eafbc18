#pragma once
#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::animation {

// One key of a curve; tangents are slopes (value per unit of time) entering and leaving the key.
struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;

    template <class V>
    void Fields(V& v) {
        v("Time", Time);
        v("Value", Value);
        v("InTangent", InTangent);
        v("OutTangent", OutTangent);
    }
};

// A value over time through keys, cubic Hermite between neighbours; before the first key and
// after the last it holds their values. An infinite tangent holds the earlier key's value up to
// the next key (a step). With no key it is 0 everywhere.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
        std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
    }

    // Starts and ends flat.
    [[nodiscard]] static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue) {
        return AnimationCurve({{startTime, startValue, 0, 0}, {endTime, endValue, 0, 0}});
    }
    [[nodiscard]] static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue) {
        const float slope = endTime != startTime ? (endValue - startValue) / (endTime - startTime) : 0.0F;
        return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
    }

    // Inserts in time order (after keys of the same time) and returns the key's index.
    int AddKey(const Keyframe& key) {
        const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.Time,
                                         [](float time, const Keyframe& k) { return time < k.Time; });
        const auto index = at - _keys.begin();
        _keys.insert(at, key);
        return static_cast<int>(index);
    }
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    [[nodiscard]] const std::vector<Keyframe>& GetKeys() const { return _keys; }

    [[nodiscard]] float Evaluate(float time) const {
        if (_keys.empty()) return 0;
        if (time <= _keys.front().Time) return _keys.front().Value;
        if (time >= _keys.back().Time) return _keys.back().Value;
        const auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                           [](float t, const Keyframe& k) { return t < k.Time; });
        const Keyframe& a = *(next - 1);
        const Keyframe& b = *next;
        const float span = b.Time - a.Time;
        if (std::isinf(a.OutTangent) || std::isinf(b.InTangent)) return a.Value;
        const float s = (time - a.Time) / span;
        const float s2 = s * s;
        const float s3 = s2 * s;
        return (2 * s3 - 3 * s2 + 1) * a.Value + (s3 - 2 * s2 + s) * span * a.OutTangent + (-2 * s3 + 3 * s2) * b.Value +
               (s3 - s2) * span * b.InTangent;
    }

    // Read and written as {"Keys": [...]}, the keys in time order.
    template <class V>
    void Fields(V& v) {
        v("Keys", _keys);
    }

private:
    std::vector<Keyframe> _keys;
};

} // namespace engine::animation
