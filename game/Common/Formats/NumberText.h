#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Common::Formats {

// Numbers as the player reads them: "." as the decimal point always, whatever the device's
// language. Patterns are digit patterns such as "0", "0.0", "0.00", "0.##", "#,##0.00", "00".
struct NumberText {
    // Significant digits a value carries into a pattern: the rest of a double or float is noise.
    static constexpr int DoubleDigits = 15;
    static constexpr int FloatDigits = 7;

    // value written with pattern after cutting it to significantDigits; the shown decimals round
    // half away from zero (2.345 with "0.00" gives 2.35). '0' is a required digit, '#' an optional
    // one, '.' the decimal point (later ones are ignored), ',' between integer placeholders groups
    // thousands, '%' multiplies by 100; quoted text, "\x" and any other character stay where they
    // stand, and integer digits beyond the placeholders go in front of the first one. A value whose
    // shown digits are all zero has no minus sign. Throws std::invalid_argument without a placeholder.
    [[nodiscard]] static std::string Pattern(double value, std::string_view pattern,
                                             int significantDigits = DoubleDigits);
    [[nodiscard]] static std::string Pattern(float value, std::string_view pattern) {
        return Pattern(static_cast<double>(value), pattern, FloatDigits);
    }

    // Fixed decimals with optional thousands grouping (the "F" and "N" forms).
    [[nodiscard]] static std::string Fixed(double value, int decimals, bool groupThousands,
                                           int significantDigits = DoubleDigits);

    // The plain form: the shortest text that reads back as the same number, written "1.5E+15" or
    // "1E-05" from 1e15 up and below 1e-4; "Infinity", "-Infinity" and "NaN" for the rest.
    [[nodiscard]] static std::string Default(double value);
    [[nodiscard]] static std::string Default(float value);

    // Whole numbers with at least minDigits digits, the sign in front (-5 with 2 gives "-05").
    [[nodiscard]] static std::string Integer(std::int64_t value, int minDigits = 1);
};

} // namespace Common::Formats
