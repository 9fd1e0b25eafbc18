#pragma once
#include "Common/Audio/SoundData.h"
#include "Common/Formats/SoundDataType.h"

#include <map>
#include <string>

namespace Common::Audio {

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
