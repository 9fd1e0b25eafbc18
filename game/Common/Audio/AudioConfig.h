#pragma once
#include "Common/Formats/EnumValue.h"

#include <map>
#include <optional>
#include <string>

// The records of the game's sounds: how one plays, which clip, and the audio configuration that
// names them all.
namespace Common::Audio {

// How loud a sound plays and how much it follows its world position (0 flat, 1 fully positional).
class AudioSettings {
public:
    AudioSettings() = default;
    AudioSettings(float volume, float spatialBlend) : _volume(volume), _spatialBlend(spatialBlend) {}

    [[nodiscard]] float Volume() const { return _volume; }
    [[nodiscard]] float SpatialBlend() const { return _spatialBlend; }

    template <class V>
    void Fields(V& v) {
        v("Volume", _volume);
        v("SpatialBlend", _spatialBlend);
    }

private:
    float _volume = 1;
    float _spatialBlend = 0;
};

// A clip, by its name in the audio configuration's clip table, with the settings it plays with.
struct SoundData {
    std::string Clip;
    AudioSettings Settings;

    [[nodiscard]] bool HasClip() const { return !Clip.empty(); }

    template <class V>
    void Fields(V& v) {
        v("Clip", Clip);
        v("Settings", Settings);
    }
};

// What a sound-making view or config holds: a configured sound by its type, or a clip of its own.
struct CustomSoundData {
    std::optional<Formats::SoundDataType> DataType;
    std::optional<SoundData> Data;

    [[nodiscard]] bool SoundDataTypeIsEmpty() const { return !DataType || DataType->Empty(); }
    // A named type wins; otherwise a clip of its own makes it playable.
    [[nodiscard]] bool IsValid() const {
        if (!SoundDataTypeIsEmpty()) return true;
        return Data && Data->HasClip();
    }

    template <class V>
    void Fields(V& v) {
        v("DataType", DataType);
        v("Data", Data);
    }
};

// One clip of the clip table: its length (what a player waits) and its sound file.
struct AudioClipData {
    float Length = 0;
    std::string File;

    template <class V>
    void Fields(V& v) {
        v("Length", Length);
        v("File", File);
    }
};

// The game's sounds, stored in the resources as "Audio/AudioConfig".
struct AudioConfig {
    static constexpr const char* Path = "Audio/AudioConfig";

    // The mixer group every sound effect plays through.
    std::string SoundGroup = "Sounds";
    // The name pooled sound players get.
    std::string SoundPrefab = "Sound";
    std::map<std::string, AudioClipData> Clips;
    std::map<std::string, SoundData> SoundDataByTypeIds;

    // The sound configured under the type; null for an empty type or one without an entry.
    [[nodiscard]] const SoundData* GetSoundData(const Formats::SoundDataType& type) const {
        if (type.Empty()) return nullptr;
        const auto it = SoundDataByTypeIds.find(type.Value);
        return it == SoundDataByTypeIds.end() ? nullptr : &it->second;
    }

    template <class V>
    void Fields(V& v) {
        v("SoundGroup", SoundGroup);
        v("SoundPrefab", SoundPrefab);
        v("Clips", Clips);
        v("SoundDataByTypeIds", SoundDataByTypeIds);
    }
};

} // namespace Common::Audio
