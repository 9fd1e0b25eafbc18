/*
 * Polls the open window each tick, turns a recorded click into a flipped AudioOff, then refreshes
 * the view after the flip so it shows the new state.
 */
#include "Common/Audio/AudioButtonService.h"

#include "Common/Audio/AudioButton.h"

namespace Common::Audio {

void AudioButtonService::Tick() {
    IAudioButtonHolder* holder = nullptr;
    if (!_uiMainService.TryGetOpen(holder)) return;
    AudioButton& button = holder->GetAudioButton();
    auto& general = _gameStateProvider.State().GeneralState;
    if (button.WasButtonClicked) {
        general.AudioOff = !general.AudioOff;
        button.WasButtonClicked = false;
    }
    button.UpdateMuteView(general.AudioOff);
}

} // namespace Common::Audio
