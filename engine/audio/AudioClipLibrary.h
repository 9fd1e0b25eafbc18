#pragma once
#include "engine/audio/AudioClip.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine::storage {
class Resources;
}

namespace engine::audio {

// Clips by name. Loaded from the resources folder "AudioClips": one JSON file a clip, named after
// it, with "Length" (seconds) and "File". Throws storage::DataError for a bad file.
class AudioClipLibrary {
public:
    AudioClipLibrary() = default;
    explicit AudioClipLibrary(const storage::Resources& resources);

    // Replaces a clip of the same name.
    void Add(AudioClip clip);
    // Null when there is no such clip; the clip lives as long as anyone holds it.
    [[nodiscard]] std::shared_ptr<const AudioClip> Find(std::string_view name) const;
    [[nodiscard]] size_t Count() const { return _clips.size(); }

private:
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
};

} // namespace engine::audio
