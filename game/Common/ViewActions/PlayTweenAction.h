#pragma once
#include "Common/Tweens/TweenAnimation.h"
#include "Common/ViewActions/PlayTween.h"
#include "Common/ViewActions/ViewAction.h"

#include <memory>
#include <optional>

namespace Common::ViewActions {

class PlayTweenAction final : public ViewAction {
public:
    // Makes the animation of the description once.
    PlayTweenAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                    std::shared_ptr<const PlayTween> data);
    // The running animation stops with the action.
    ~PlayTweenAction() override;

    // Restarts the animation, without a completion callback.
    void Play() override;
    [[nodiscard]] const Tweens::TweenAnimation* Animation() const { return _animation ? &*_animation : nullptr; }

private:
    std::shared_ptr<const PlayTween> _data;
    std::optional<Tweens::TweenAnimation> _animation;
};

} // namespace Common::ViewActions
