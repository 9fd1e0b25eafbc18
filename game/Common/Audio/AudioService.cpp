/*
 * Copies the three audio switches of the saved state into the mixer; each parameter gets 0 when on
 * and the lower limit when off.
 */
#include "Common/Audio/AudioService.h"

namespace Common::Audio {

void AudioService::Apply() {
    const auto& general = _gameStateProvider.State().GeneralState;
    auto& mixer = _audio.Mixer();
    const auto volume = [](bool off) { return off ? LOWER_LIMIT_MIXER_VOLUME : 0.0F; };
    static_cast<void>(mixer.SetFloat(MASTER_KEY, volume(general.AudioOff)));
    static_cast<void>(mixer.SetFloat(MUSIC_KEY, volume(general.MusicOff)));
    static_cast<void>(mixer.SetFloat(SOUNDS_KEY, volume(general.SoundsOff)));
}

} // namespace Common::Audio
