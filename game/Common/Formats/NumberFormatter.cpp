/*
 * Shortens a number by dividing it by 1000 and adding a letter, then rounds and drops trailing
 * zeros. Both overloads run Shorten in their own precision and differ in the threshold from which
 * a letter appears.
 */
#include "Common/Formats/NumberFormatter.h"

#include "Common/Formats/NumberText.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>

namespace Common::Formats {

namespace {

template <class F>
constexpr int Digits() {
    return std::is_same_v<F, float> ? NumberText::FloatDigits : NumberText::DoubleDigits;
}

template <class F>
std::string Shorten(F number, int decimalPlaces, F threshold) {
    if (number < threshold) return NumberText::Pattern(number, "0", Digits<F>());
    std::size_t i = 0;
    // The rounding comes after the division, so 999,999 with one place reads 1000K.
    do {
        // Stops at the last suffix, so larger numbers keep growing before the Q: 1e18 gives 1000Q.
        if (i == NumberFormatter::Suffixes.size() - 1) break;
        number /= 1000;
        ++i;
    } while (number >= 1000);
    std::string text =
        NumberText::Pattern(number, "0." + std::string(static_cast<std::size_t>(std::max(decimalPlaces, 0)), '0'),
                            Digits<F>());
    // Only zeros after a point may go; without this test 20K with no decimals would become 2K.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text + std::string(NumberFormatter::Suffixes[i]);
}

} // namespace

std::string NumberFormatter::FormatNumber(float number, int decimalPlaces) {
    return Shorten(number, decimalPlaces, 10000.0f);
}

std::string NumberFormatter::FormatNumber(double number, int decimalPlaces) {
    return Shorten(number, decimalPlaces, 1000.0);
}

} // namespace Common::Formats
