#pragma once
#include "Common/Tweens/TweenParameter.h"

#include "engine/tween/TweenHandle.h"

#include <memory>
#include <vector>

namespace engine::tween {
class TweenManager;
}

namespace Common::Tweens {

class TweenAnimation;

// A show or hide animation described as data: one tween of a target (or a group of them), a start
// delay and the parameters applied to the tween. Descriptions are shared: keep them in shared_ptr.
class TweenData : public std::enable_shared_from_this<TweenData> {
public:
    using Parameters = std::vector<std::shared_ptr<const TweenParameter>>;

    virtual ~TweenData() = default;
    TweenData(const TweenData&) = delete;
    TweenData& operator=(const TweenData&) = delete;

    [[nodiscard]] float Delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }
    [[nodiscard]] const Parameters& GetParameters() const { return _parameters; }
    TweenData& AddParameter(std::shared_ptr<const TweenParameter> parameter);

    // A new live tween, started at once, delay and parameters applied; an empty handle when the
    // target is gone. Throws std::out_of_range for an empty or unknown parameter.
    [[nodiscard]] virtual engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const = 0;
    // An animation that plays this description on demand; the description must be held by a shared_ptr.
    [[nodiscard]] TweenAnimation CreateLogic(engine::tween::TweenManager& tweens) const;

protected:
    TweenData() = default;

private:
    float _delay = 0;
    Parameters _parameters;
};

// Applies a description's delay and parameters to the tween made from it.
struct TweensFactory {
    // A positive Delay becomes the start delay, then the parameters apply; returns the same tween.
    static engine::tween::TweenHandle SetupParameters(engine::tween::TweenHandle tween, const TweenData& tweenData);
    // Each parameter in list order. Kills the tween and throws std::out_of_range("tweenParameter")
    // for an empty entry or a kind it does not know.
    static engine::tween::TweenHandle SetTweenParameters(engine::tween::TweenHandle tween,
                                                         const TweenData::Parameters& parameters);
};

} // namespace Common::Tweens
