#pragma once
#include <array>
#include <string>
#include <string_view>

namespace Common::Formats {

// Short forms with rounding for battle power and stat changes in the lobby.
class NumberFormatter {
public:
    // Below 10,000 rounded to a whole number; from there divided by 1000 while it stays at 1000 or
    // more (at most five times), rounded to decimalPlaces with trailing zeros dropped, and
    // followed by K, M, B, T or Q: 12,345 gives 12.35K with two places, 999,999 gives 1000K with one.
    [[nodiscard]] static std::string FormatNumber(float number, int decimalPlaces);
    // The same in double precision, with a letter from 1,000 on.
    [[nodiscard]] static std::string FormatNumber(double number, int decimalPlaces);

    static constexpr std::array<std::string_view, 6> Suffixes{"", "K", "M", "B", "T", "Q"};
};

} // namespace Common::Formats
