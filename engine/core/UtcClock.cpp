/*
 * Supplies the current UTC time through a replaceable process-wide clock and converts between Unix
 * milliseconds and ISO 8601 text. Callers of UtcClock reach the installed clock, or the system
 * clock when none is installed, and ScopedUtcClock swaps it for the length of a scope. Parsing
 * moves a Cursor over the text from year to zone and gives nullopt at the first part that does not
 * fit.
 */
#include "engine/core/UtcClock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>

namespace engine::core {
namespace {

const SystemUtcClock& SystemClock() {
    static const SystemUtcClock clock;
    return clock;
}

// Returns the pointer by reference so that Install can assign it; nullptr stands for the system
// clock.
const IUtcClock*& Installed() {
    static const IUtcClock* clock = nullptr;
    return clock;
}

// 64-bit, so products such as days * MsPerDay are computed in 64 bits; 20000 days are already
// 1,728,000,000,000 ms.
constexpr std::int64_t MsPerSecond = 1000;
constexpr std::int64_t MsPerMinute = 60 * MsPerSecond;
constexpr std::int64_t MsPerHour = 60 * MsPerMinute;
constexpr std::int64_t MsPerDay = 24 * MsPerHour;

// Reads the text front to back; every Read* leaves the position alone on failure.
class Cursor {
public:
    explicit Cursor(std::string_view text) : _text(text) {}

    [[nodiscard]] bool AtEnd() const { return _pos == _text.size(); }
    // The '\0' at the end matches no digit or separator, so Accept and the fraction loop stop
    // there without a bounds check of their own.
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : _text[_pos]; }

    bool Accept(char c) {
        if (Peek() != c) return false;
        ++_pos;
        return true;
    }

    // Exactly count digits.
    std::optional<int> ReadDigits(int count) {
        // _pos never passes the size, so the unsigned subtraction cannot wrap.
        if (_text.size() - _pos < static_cast<size_t>(count)) return std::nullopt;
        int value = 0;
        for (int i = 0; i < count; ++i) {
            const char c = _text[_pos + static_cast<size_t>(i)];
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
        // Moves only after all digits have passed, which keeps the position unchanged on failure.
        _pos += static_cast<size_t>(count);
        return value;
    }

    // One or more digits as milliseconds; digits past the third are dropped.
    std::optional<int> ReadFractionMs() {
        int ms = 0;
        int digits = 0;
        while (Peek() >= '0' && Peek() <= '9') {
            if (digits < 3) ms = ms * 10 + (Peek() - '0');
            ++digits;
            ++_pos;
        }
        if (digits == 0) return std::nullopt;
        // Scales short fractions up: "5" becomes 500 and "25" becomes 250, while "1239" was
        // already cut to 123.
        for (int i = digits; i < 3; ++i) ms *= 10;
        return ms;
    }

private:
    std::string_view _text;
    size_t _pos = 0;
};

// Offset east of UTC in milliseconds; "Z", "+hh", "+hh:mm" or "+hhmm".
std::optional<std::int64_t> ReadZone(Cursor& in) {
    // A time without a zone is taken as UTC.
    if (in.AtEnd()) return 0;
    if (in.Accept('Z') || in.Accept('z')) return 0;
    int sign = 0;
    if (in.Accept('+')) sign = 1;
    else if (in.Accept('-')) sign = -1;
    else return std::nullopt;
    const auto hours = in.ReadDigits(2);
    if (!hours || *hours > 23) return std::nullopt;
    int minutes = 0;
    if (!in.AtEnd()) {
        // The colon is optional, but once anything follows the hours, two minute digits must come:
        // "+02:" is rejected.
        in.Accept(':');
        const auto m = in.ReadDigits(2);
        if (!m || *m > 59) return std::nullopt;
        minutes = *m;
    }
    // "-05:30" gives -(18,000,000 + 1,800,000) = -19,800,000.
    return sign * (*hours * MsPerHour + minutes * MsPerMinute);
}

} // namespace

std::int64_t SystemUtcClock::NowUnixMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Rounds to the nearest millisecond, so 0.0016 s advances by 2; negative seconds move the clock
// back.
void FakeUtcClock::AdvanceSeconds(double seconds) { _nowMs += std::llround(seconds * 1000.0); }

std::int64_t UtcClock::NowUnixMs() { return Current().NowUnixMs(); }

const IUtcClock& UtcClock::Current() {
    const IUtcClock* clock = Installed();
    return clock ? *clock : SystemClock();
}

void UtcClock::Install(const IUtcClock* clock) { Installed() = clock; }

ScopedUtcClock::ScopedUtcClock(const IUtcClock& clock) : ScopedUtcClock(&clock) {}

// The previous clock is saved before the body replaces it. Nested scopes must end in reverse
// order, or a destructor puts back the wrong clock.
ScopedUtcClock::ScopedUtcClock(const IUtcClock* clock) : _previous(Installed()) { UtcClock::Install(clock); }

ScopedUtcClock::~ScopedUtcClock() { UtcClock::Install(_previous); }

std::optional<std::int64_t> ParseIso8601Utc(std::string_view text) {
    Cursor in(text);
    const auto year = in.ReadDigits(4);
    if (!year || !in.Accept('-')) return std::nullopt;
    const auto month = in.ReadDigits(2);
    if (!month || !in.Accept('-')) return std::nullopt;
    const auto day = in.ReadDigits(2);
    if (!day) return std::nullopt;

    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // The digits alone allow month 13 or 30 February; this rejects them before the day count is
    // taken.
    if (!date.ok()) return std::nullopt;
    const std::int64_t days = std::chrono::sys_days{date}.time_since_epoch().count();
    // A bare date means midnight UTC, so "1970-01-02" gives 86,400,000.
    if (in.AtEnd()) return days * MsPerDay;

    if (!in.Accept('T') && !in.Accept('t')) return std::nullopt;
    const auto hour = in.ReadDigits(2);
    if (!hour || *hour > 23 || !in.Accept(':')) return std::nullopt;
    const auto minute = in.ReadDigits(2);
    if (!minute || *minute > 59) return std::nullopt;
    int second = 0;
    int fractionMs = 0;
    // Seconds may be left out, but a fraction is accepted only after them. A leap second written
    // as 60 is rejected.
    if (in.Accept(':')) {
        const auto s = in.ReadDigits(2);
        if (!s || *s > 59) return std::nullopt;
        second = *s;
        if (in.Accept('.') || in.Accept(',')) {
            const auto f = in.ReadFractionMs();
            if (!f) return std::nullopt;
            fractionMs = *f;
        }
    }
    const auto zone = ReadZone(in);
    // Anything left after the zone makes the whole text invalid.
    if (!zone || !in.AtEnd()) return std::nullopt;

    const std::int64_t local = days * MsPerDay + *hour * MsPerHour + *minute * MsPerMinute + second * MsPerSecond +
                               fractionMs;
    // Local time is ahead of UTC by the offset, so it is subtracted: "1970-01-02T01:30:15.5+01:00"
    // is 91,815,500 - 3,600,000 = 88,215,500.
    return local - *zone;
}

std::string FormatIso8601Utc(std::int64_t unixMs) {
    using namespace std::chrono;
    // Floor so times before 1970 keep a positive time of day.
    const sys_time<milliseconds> time{milliseconds{unixMs}};
    // For -1 this gives 1969-12-31, and the remaining 86,399,999 ms print as 23:59:59.999;
    // truncating would give 1970-01-01 and a negative remainder.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss<milliseconds> clock{time - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

} // namespace engine::core
