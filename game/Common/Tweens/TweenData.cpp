#include "Common/Tweens/TweenData.h"

#include "Common/Tweens/TweenAnimation.h"

#include <utility>

namespace Common::Tweens {

TweenData& TweenData::AddParameter(std::shared_ptr<const TweenParameter> parameter) {
    _parameters.push_back(std::move(parameter));
    return *this;
}

TweenAnimation TweenData::CreateLogic(engine::tween::TweenManager& tweens) const {
    return TweenAnimation(tweens, shared_from_this());
}

} // namespace Common::Tweens
