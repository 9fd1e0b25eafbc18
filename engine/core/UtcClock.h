#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::core {

// Wall-clock time in milliseconds since 1970-01-01T00:00:00Z.
class IUtcClock {
public:
    virtual ~IUtcClock() = default;
    [[nodiscard]] virtual std::int64_t NowUnixMs() const = 0;
};

class SystemUtcClock final : public IUtcClock {
public:
    [[nodiscard]] std::int64_t NowUnixMs() const override;
};

// A clock that moves only when told; for tests of timers and daily rewards.
class FakeUtcClock final : public IUtcClock {
public:
    explicit FakeUtcClock(std::int64_t startMs = 0) : _nowMs(startMs) {}

    [[nodiscard]] std::int64_t NowUnixMs() const override { return _nowMs; }
    void Set(std::int64_t ms) { _nowMs = ms; }
    // Rounds to the nearest millisecond.
    void AdvanceSeconds(double seconds);
    void AdvanceMs(std::int64_t ms) { _nowMs += ms; }

private:
    std::int64_t _nowMs;
};

// The process-wide clock the game reads.
class UtcClock {
public:
    [[nodiscard]] static std::int64_t NowUnixMs();
    [[nodiscard]] static const IUtcClock& Current();
    // Not owned; nullptr goes back to the system clock.
    static void Install(const IUtcClock* clock);
};

// Installs a clock while it lives, then puts the previous one back.
class ScopedUtcClock {
public:
    explicit ScopedUtcClock(const IUtcClock& clock);
    // nullptr installs the system clock.
    explicit ScopedUtcClock(const IUtcClock* clock);
    ~ScopedUtcClock();
    ScopedUtcClock(const ScopedUtcClock&) = delete;
    ScopedUtcClock& operator=(const ScopedUtcClock&) = delete;

private:
    const IUtcClock* _previous;
};

// "2026-12-30", "2026-12-30T07:55:29Z", with optional ".123" fraction and "+02:00" / "-0130" offset
// (no zone means UTC); the result is Unix milliseconds, nullopt for anything malformed.
[[nodiscard]] std::optional<std::int64_t> ParseIso8601Utc(std::string_view text);
// Always "YYYY-MM-DDTHH:MM:SS.mmmZ".
[[nodiscard]] std::string FormatIso8601Utc(std::int64_t unixMs);

} // namespace engine::core
