#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

namespace engine::audio {

class AudioEngine;

// Plays clips from its object through the current AudioEngine. A looping play runs until stopped;
// others count as playing for the clip's length of real time (they play on while the game is
// paused). Disabling the source or its object stops it.
class AudioSource final : public scene::Component {
public:
    std::shared_ptr<const AudioClip> Clip;
    float Volume = 1;
    bool Loop = false;
    // 0 is flat, 1 fully positional (the object's world position).
    float SpatialBlend = 0;
    // The mixer group the sound goes through ("Music", "Sounds"); empty goes straight out.
    std::string OutputGroup;
    bool PlayOnAwake = false;

    AudioSource() = default;
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;

    // Starts Clip from the beginning, replacing what plays; nothing without a clip or while inactive.
    void Play();
    // Plays a clip once beside anything else; volumeScale multiplies Volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return _loopPlaying || _remaining > 0; }
    [[nodiscard]] int GetSourceId() const { return _id; }

    void Start() override;
    void Update() override;
    void OnDisable() override { Stop(); }

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override {
        return std::make_unique<AudioSource>(*this);
    }

private:
    void Send(const AudioClip& clip, float volume, bool loop, bool oneShot);

    int _id = 0;
    // Real seconds until the longest non-looping sound ends.
    float _remaining = 0;
    bool _loopPlaying = false;
};

} // namespace engine::audio
