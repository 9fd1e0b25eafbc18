#pragma once
#include "engine/audio/IAudioBackend.h"

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine::audio {
class AudioMixer;
}

namespace frontend {

// Sound through SDL2_mixer. Each sound's file comes with it (the clip's own) and is read under the
// resources folder; a clip without a file, or a file that can't be played, logs one warning naming
// it and a short beep stands in. Each sound's volume follows the mixer's decibel parameters while it plays.
class SdlAudioBackend final : public engine::audio::IAudioBackend {
public:
    static constexpr int ChannelCount = 32;

    // Opens the sound device; null, after one warning, when there is none. The mixer must outlive
    // the backend.
    [[nodiscard]] static std::unique_ptr<SdlAudioBackend> Open(std::filesystem::path resourcesDir,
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

    SdlAudioBackend(std::filesystem::path resourcesDir, const engine::audio::AudioMixer& mixer);
    [[nodiscard]] Mix_Chunk* ChunkFor(const engine::audio::AudioPlay& play);
    [[nodiscard]] int DeviceVolume(const Channel& channel) const;

    std::filesystem::path _resourcesDir;
    const engine::audio::AudioMixer* _mixer;
    // Loaded sounds by file; a file that can't be played maps to the stand-in, so it warns once.
    std::map<std::string, Mix_Chunk*, std::less<>> _chunks;
    // Clips without a file, warned about once each.
    std::set<std::string, std::less<>> _clipsWithoutFile;
    Mix_Chunk* _standIn = nullptr;
    std::vector<Channel> _channels;
};

} // namespace frontend
