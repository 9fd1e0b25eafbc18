#pragma once
#include <cstdint>
#include <optional>

namespace Lobbies::Chests {

// One chest's opens; the per-day counts go back to 0 at each UTC day change.
struct ChestState {
    std::int32_t FreeOpenCountPerDay = 0;
    std::int32_t RvOpenCountPerDay = 0;
    // Unix ms (UTC) of today's last open paid with an advertisement.
    std::optional<std::int64_t> LastRvOpenTime;
    // Opens ever, by any means.
    std::int32_t OpenCount = 0;

    bool operator==(const ChestState&) const = default;

    template <class V>
    void Fields(V& v) {
        v("FreeOpenCountPerDay", FreeOpenCountPerDay);
        v("RvOpenCountPerDay", RvOpenCountPerDay);
        v("LastRvOpenTime", LastRvOpenTime);
        v("OpenCount", OpenCount);
    }
};

} // namespace Lobbies::Chests
