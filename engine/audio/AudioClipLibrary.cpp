/*
 * Fills the clip map from JSON assets at construction and hands clips out as shared pointers. The
 * constructor checks each asset before storing it through Add, so the first bad one ends
 * construction with a DataError and leaves no half-filled library.
 */
#include "engine/audio/AudioClipLibrary.h"

#include "engine/storage/DataError.h"
#include "engine/storage/Resources.h"

namespace engine::audio {

AudioClipLibrary::AudioClipLibrary(const storage::Resources& resources) {
    for (const auto& asset : resources.LoadAllJson("AudioClips")) {
        AudioClip clip{asset.Name, 0, ""};
        const auto& json = asset.Json;
        if (!json.is_object()) throw storage::DataError(asset.Path + ": a clip is an object");
        if (json.contains("Length")) {
            if (!json["Length"].is_number() || json["Length"].get<float>() < 0) {
                throw storage::DataError(asset.Path + ": Length must be a number of seconds, 0 or more");
            }
            clip.Length = json["Length"].get<float>();
        }
        if (json.contains("File")) {
            if (!json["File"].is_string()) throw storage::DataError(asset.Path + ": File must be a text");
            clip.File = json["File"].get<std::string>();
        }
        Add(std::move(clip));
    }
}

void AudioClipLibrary::Add(AudioClip clip) {
    // The key is copied out first because the right side of the assignment runs before the
    // subscript; by then the clip, its Name included, has been moved away.
    std::string name = clip.Name;
    _clips[std::move(name)] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> AudioClipLibrary::Find(std::string_view name) const {
    const auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second;
}

} // namespace engine::audio
