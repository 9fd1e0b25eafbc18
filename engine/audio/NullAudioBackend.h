#pragma once
#include "engine/audio/IAudioBackend.h"

#include <vector>

namespace engine::audio {

// Plays nothing and records what would have played, for tests and headless runs.
class NullAudioBackend final : public IAudioBackend {
public:
    void Play(const AudioPlay& play) override { Played.push_back(play); }
    void Stop(int sourceId) override { Stopped.push_back(sourceId); }
    void Clear() {
        Played.clear();
        Stopped.clear();
    }

    std::vector<AudioPlay> Played;
    std::vector<int> Stopped;
};

} // namespace engine::audio
