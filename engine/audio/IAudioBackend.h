#pragma once
#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine::audio {

// One sound started on a source.
struct AudioPlay {
    int SourceId = 0;
    std::string Clip;
    // The clip's sound file under the resources; empty when it has none.
    std::string File;
    float Volume = 1;
    bool Loop = false;
    bool OneShot = false;
    std::string Group;
    // Volume times the group's gain when it started.
    float Gain = 1;
    float SpatialBlend = 0;
    std::optional<glm::vec3> Position;
};

// Where sounds go: the real output in the window, a recorder headless.
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual void Play(const AudioPlay& play) = 0;
    // Stops everything the source plays.
    virtual void Stop(int sourceId) = 0;
};

} // namespace engine::audio
