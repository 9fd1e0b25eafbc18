#pragma once
#include "Common/Audio/AudioSettings.h"

#include <string>

namespace Common::Audio {

// A clip, by its name in the audio configuration's clip table, with the settings it plays with.
struct SoundData {
    std::string Clip;
    AudioSettings Settings;

    [[nodiscard]] bool HasClip() const { return !Clip.empty(); }

    template <class V>
    void Fields(V& v) {
        v("Clip", Clip);
        v("Settings", Settings);
    }
};

} // namespace Common::Audio
