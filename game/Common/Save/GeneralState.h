#pragma once
#include <cstdint>
#include <optional>

namespace Common::Save {

// Settings and bookkeeping of the record as a whole.
struct GeneralState {
    std::int32_t CurrentSaveVersion = 1;
    bool AudioOff = false;
    bool MusicOff = false;
    bool SoundsOff = false;
    bool AdsDisabled = false;
    // The last UTC day seen, as Unix ms of its 00:00 UTC; empty until the first start has run.
    std::optional<std::int64_t> LastSaveDay;

    bool operator==(const GeneralState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("CurrentSaveVersion", CurrentSaveVersion);
        v("AudioOff", AudioOff);
        v("MusicOff", MusicOff);
        v("SoundsOff", SoundsOff);
        v("AdsDisabled", AdsDisabled);
        v("LastSaveDay", LastSaveDay);
    }
};

} // namespace Common::Save
