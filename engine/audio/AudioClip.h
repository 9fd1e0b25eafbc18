#pragma once
#include <string>

namespace engine::audio {

// A sound by name; the length is what a player waits before it counts the sound as done.
struct AudioClip {
    std::string Name;
    float Length = 0;
    // The sound file under the resources, for the real output.
    std::string File;
};

} // namespace engine::audio
