#pragma once
#include "engine/audio/IAudioBackend.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine::audio {
class AudioClipLibrary;
class AudioMixer;
}

namespace frontend {

// Sound through SDL2_mixer. Clips are found by name in the library and their files under the
// resources folder; a clip or file that is missing logs one warning naming it and a short beep
// stands in. Each sound's volume follows the mixer's decibel parameters while it plays.
class SdlAudioBackend final : public engine::audio::IAudioBackend {
public:
    static constexpr int ChannelCount = 32;

    // Opens the sound device; null, after one warning, when there is none. The library and the
    // mixer must outlive the backend.
    [[nodiscard]] static std::unique_ptr<SdlAudioBackend> Open(const engine::audio::AudioClipLibrary& clips,
                                                               std::filesystem::path resourcesDir,
                                                               const engine::audio::AudioMixer& mixer);
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    // A sound that finds every channel busy is dropped.
    void Play(const engine::audio::AudioPlay& play) override;
    void Stop(int sourceId) override;
    // Applies the mixer's current gains to the sounds that play; once a frame.
    void Update();

    // The device volume (0..128) of a sound the source plays; -1 when it plays none.
    [[nodiscard]] int GetSourceVolume(int sourceId) const;

private:
    struct Channel {
        int SourceId = 0;
        std::string Group;
        float Volume = 1;
    };

    SdlAudioBackend(const engine::audio::AudioClipLibrary& clips, std::filesystem::path resourcesDir,
                    const engine::audio::AudioMixer& mixer);
    [[nodiscard]] Mix_Chunk* ChunkFor(std::string_view clipName);
    [[nodiscard]] int DeviceVolume(const Channel& channel) const;

    const engine::audio::AudioClipLibrary* _clips;
    std::filesystem::path _resourcesDir;
    const engine::audio::AudioMixer* _mixer;
    // A clip whose file is missing maps to the stand-in, so it warns once.
    std::map<std::string, Mix_Chunk*, std::less<>> _chunks;
    Mix_Chunk* _standIn = nullptr;
    std::vector<Channel> _channels;
};

} // namespace frontend
