#pragma once
#include "Common/Tweens/TweenData.h"

#include <memory>
#include <utility>
#include <vector>

namespace Common::Tweens {

enum class GroupType {
    Parallel = 0, // every part starts together
    Sequence = 1, // each part starts when the one before has finished
};

// Several descriptions played as one sequence; each part keeps its own delay and parameters.
class Group final : public TweenData {
public:
    explicit Group(GroupType type, std::vector<std::shared_ptr<const TweenData>> tweenDatas = {})
        : _type(type), _tweenDatas(std::move(tweenDatas)) {}

    Group& Add(std::shared_ptr<const TweenData> tweenData) {
        _tweenDatas.push_back(std::move(tweenData));
        return *this;
    }
    [[nodiscard]] GroupType GetType() const { return _type; }

    // Parts whose target is gone are left out.
    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    GroupType _type;
    std::vector<std::shared_ptr<const TweenData>> _tweenDatas;
};

} // namespace Common::Tweens
