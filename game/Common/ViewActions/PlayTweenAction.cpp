/*
 * Builds one animation from the tween description when the action is made, replays it on each Play
 * and clears it on destruction.
 */
#include "Common/ViewActions/PlayTweenAction.h"

#include <utility>

namespace Common::ViewActions {

std::unique_ptr<ViewAction> PlayTween::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<PlayTweenAction>(projectServicesProvider,
                                             std::static_pointer_cast<const PlayTween>(shared_from_this()));
}

PlayTweenAction::PlayTweenAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                                 std::shared_ptr<const PlayTween> data)
    : ViewAction(projectServicesProvider), _data(std::move(data)) {
    // Without tween data the optional stays empty, which turns both Play and the destructor into
    // no-ops.
    if (_data->TweenData()) _animation.emplace(_data->TweenData()->CreateLogic(_data->Tweens()));
}

PlayTweenAction::~PlayTweenAction() {
    // Cleared here so that the animation does not keep running after its action is gone.
    if (_animation) _animation->Clear();
}

void PlayTweenAction::Play() {
    if (_animation) _animation->Play();
}

} // namespace Common::ViewActions
