#pragma once
#include "engine/audio/AudioMixer.h"
#include "engine/audio/IAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"

namespace engine::audio {

// The mixer and the output that audio sources play through. Sources use the current engine; the
// process starts with one over a NullAudioBackend and the default mixer.
class AudioEngine {
public:
    // The backend is not owned.
    explicit AudioEngine(IAudioBackend& backend, AudioMixer mixer = AudioMixer::CreateDefault())
        : _backend(&backend), _mixer(std::move(mixer)) {}

    [[nodiscard]] IAudioBackend& Backend() const { return *_backend; }
    // Where sounds go from now on (a window's sound device); not owned, so it must outlive its
    // time here.
    void SetBackend(IAudioBackend& backend) { _backend = &backend; }
    [[nodiscard]] AudioMixer& Mixer() { return _mixer; }
    [[nodiscard]] const AudioMixer& Mixer() const { return _mixer; }
    [[nodiscard]] int NextSourceId() { return ++_lastSourceId; }

    [[nodiscard]] static AudioEngine& Current();
    // Null puts the process default back. The engine must outlive its time as the current one.
    static void SetCurrent(AudioEngine* engine);

private:
    IAudioBackend* _backend;
    AudioMixer _mixer;
    int _lastSourceId = 0;
};

} // namespace engine::audio
