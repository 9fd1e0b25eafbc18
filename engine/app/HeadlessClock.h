#pragma once
#include "engine/core/UtcClock.h"

#include <cmath>
#include <cstdint>

namespace engine::app {

// The wall clock of a headless session: it moves with the frames played (so a session plays the
// same under the same script) and by the script's clock commands.
class HeadlessClock final : public core::IUtcClock {
public:
    explicit HeadlessClock(std::int64_t startMs) : _nowMs(static_cast<double>(startMs)) {}

    [[nodiscard]] std::int64_t NowUnixMs() const override { return static_cast<std::int64_t>(std::floor(_nowMs)); }
    void AdvanceSeconds(double seconds) { _nowMs += seconds * 1000.0; }
    void Set(std::int64_t ms) { _nowMs = static_cast<double>(ms); }

private:
    double _nowMs;
};

} // namespace engine::app
