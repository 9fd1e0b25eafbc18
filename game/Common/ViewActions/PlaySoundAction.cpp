/*
 * Makes the sound action from its description and, on play, asks the sounds factory for either the
 * keyed sound or the clip.
 */
#include "Common/ViewActions/PlaySoundAction.h"

#include "Common/Audio/SoundsFactory.h"
#include "Infrastructure/ProjectServicesProvider.h"

namespace Common::ViewActions {

std::unique_ptr<ViewAction> PlaySound::Create(Infrastructure::ProjectServicesProvider& projectServicesProvider) const {
    return std::make_unique<PlaySoundAction>(projectServicesProvider,
                                             std::static_pointer_cast<const PlaySound>(shared_from_this()));
}

void PlaySoundAction::Play() {
    auto& sounds = _projectServicesProvider.GetSoundsFactory();
    // The clip and its settings are read only when the key is empty; with neither key nor clip,
    // nothing plays.
    if (!_data->SoundDataTypeIsEmpty()) {
        sounds.CreateSound(_data->SoundDataType);
    } else if (_data->Clip) {
        sounds.CreateSound(_data->Clip, _data->AudioSettings);
    }
}

} // namespace Common::ViewActions
