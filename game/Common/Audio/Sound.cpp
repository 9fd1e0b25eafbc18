/*
 * Plays a clip through the audio source on the same object, fetching that source lazily and
 * keeping a handle to it.
 */
#include "Common/Audio/Sound.h"

#include "engine/scene/SceneObject.h"

namespace Common::Audio {

engine::audio::AudioSource* Sound::Source() {
    // A failed lookup is not remembered, so a source added later is still found.
    if (!_audioSource) {
        auto* source = GetObject().GetComponent<engine::audio::AudioSource>();
        _audioSource = engine::scene::Handle<engine::audio::AudioSource>(source);
    }
    return _audioSource.Get();
}

void Sound::SetContent(const std::shared_ptr<const engine::audio::AudioClip>& clip, const AudioSettings& settings,
                       const std::string& mixerGroup) {
    auto* source = Source();
    if (source == nullptr) return;
    // Group, volume and blend are set before the clip starts.
    source->OutputGroup = mixerGroup;
    source->Volume = settings.Volume();
    source->SpatialBlend = settings.SpatialBlend();
    source->PlayOneShot(clip);
}

} // namespace Common::Audio
