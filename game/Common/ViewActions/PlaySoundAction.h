/*
 * Holds the live side of playing a sound, which picks between key and clip at each play.
 */
#pragma once
#include "Common/ViewActions/PlaySound.h"
#include "Common/ViewActions/ViewAction.h"

#include <memory>
#include <utility>

namespace Common::ViewActions {

class PlaySoundAction final : public ViewAction {
public:
    PlaySoundAction(Infrastructure::ProjectServicesProvider& projectServicesProvider,
                    std::shared_ptr<const PlaySound> data)
        : ViewAction(projectServicesProvider), _data(std::move(data)) {}

    // No position and no delay.
    void Play() override;

private:
    // Shared with the description's other owners, so the clip stays loaded while the action lives.
    std::shared_ptr<const PlaySound> _data;
};

} // namespace Common::ViewActions
