#pragma once
#include "Common/Audio/SoundData.h"
#include "Common/Formats/SoundDataType.h"

#include <optional>

namespace Common::Audio {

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

} // namespace Common::Audio
