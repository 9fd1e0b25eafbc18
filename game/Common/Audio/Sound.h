#pragma once
#include "Common/Audio/AudioConfig.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

namespace Common::Audio {

// One pooled sound player: plays a clip once through its object's audio source.
class Sound final : public engine::scene::Component {
public:
    // Routes the source to the mixer group, applies the settings and plays the clip as a one-shot.
    void SetContent(const std::shared_ptr<const engine::audio::AudioClip>& clip, const AudioSettings& settings,
                    const std::string& mixerGroup);
    // The object's audio source, looked up on first use; null when it has none.
    [[nodiscard]] engine::audio::AudioSource* Source();

private:
    engine::scene::Handle<engine::audio::AudioSource> _audioSource;
};

} // namespace Common::Audio
