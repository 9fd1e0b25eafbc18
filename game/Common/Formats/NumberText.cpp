/*
 * Writes numbers as decimal text without regard to locale. Pattern, Fixed and Default turn a
 * floating-point value into DecimalDigits and work on those characters from there, so rounding,
 * grouping and scaling by 100 bring in no binary error. Pattern and Fixed first limit the value to
 * a number of significant digits and then round to the wanted decimals, while Default takes the
 * shortest digits that read back as the same value. NaN and infinity are answered before the
 * conversion, which cannot read them.
 */
#include "Common/Formats/NumberText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace Common::Formats {

namespace {

// |value| = 0.Digits x 10^Exponent; Digits has no trailing zeros and is empty for zero.
struct DecimalDigits {
    // 12,345 is held as 12345 with exponent 5, and 0.05 as 5 with exponent -1.
    std::string Digits;
    int Exponent = 0;
    bool Negative = false;
};

void StripTrailingZeros(DecimalDigits& number) {
    while (!number.Digits.empty() && number.Digits.back() == '0') number.Digits.pop_back();
    // Zero has one form, no digits and exponent 0, which the helpers below rely on.
    if (number.Digits.empty()) number.Exponent = 0;
}

// Reads "d.ddde+XX" as written in scientific form.
DecimalDigits FromScientific(std::string_view text, bool negative) {
    DecimalDigits number;
    number.Negative = negative;
    const auto ePos = text.find('e');
    for (const char c : text.substr(0, ePos)) {
        if (c != '.') number.Digits.push_back(c);
    }
    int exponent = 0;
    const auto exponentText = text.substr(ePos + 1);
    // from_chars accepts a minus but not a plus, so the plus is skipped.
    const char* begin = exponentText.data() + (exponentText.front() == '+' ? 1 : 0);
    std::from_chars(begin, exponentText.data() + exponentText.size(), exponent);
    // One more than written, because the point moves in front of the first digit: 1.2345e+04
    // becomes 0.12345 x 10^5.
    number.Exponent = exponent + 1;
    StripTrailingZeros(number);
    return number;
}

DecimalDigits ToDigits(double value, int significantDigits) {
    if (value == 0) return {};
    // One digit stands before the point, hence the minus 1. Rounding here first hides the binary
    // tail: 1.005 is stored slightly lower, but at 15 significant digits it reads 1.005 and then
    // rounds to 1.01.
    const std::string text = fmt::format("{:.{}e}", std::fabs(value), significantDigits - 1);
    return FromScientific(text, value < 0);
}

// The type matters, since the shortest digits depend on it: 0.1f gives a single 1, while the same
// value widened to double needs many more.
template <class F>
DecimalDigits ShortestDigits(F value) {
    if (value == 0) return {};
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    return FromScientific(std::string_view(buffer, static_cast<size_t>(result.ptr - buffer)), value < 0);
}

// Keeps decimals digits after the point; a dropped first digit of 5 or more rounds the rest
// away from zero.
void RoundToDecimals(DecimalDigits& number, int decimals) {
    // The number of leading digits that survive. 1.256 with two decimals has exponent 1, so keep
    // is 3; the dropped 6 rounds 125 up to 126, which reads 1.26.
    const int keep = number.Exponent + decimals;
    if (keep >= static_cast<int>(number.Digits.size())) return;
    // The value is below a tenth of the last kept place, so it rounds to zero: 0.04 with no
    // decimals has keep -1.
    if (keep < 0) {
        number.Digits.clear();
        number.Exponent = 0;
        return;
    }
    const bool up = number.Digits[static_cast<size_t>(keep)] >= '5';
    number.Digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && number.Digits[static_cast<size_t>(i)] == '9') {
            number.Digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++number.Digits[static_cast<size_t>(i)];
        } else {
            // The kept digits were all nines, or none were kept, so the number gains a place: 9.99
            // with one decimal goes from 99 to 100 with exponent 2, which is 10, and 0.6 with none
            // becomes 1.
            number.Digits.insert(number.Digits.begin(), '1');
            ++number.Exponent;
        }
    }
    StripTrailingZeros(number);
}

// The integer digits without leading zeros ("" for a value below 1).
std::string IntegerDigits(const DecimalDigits& number) {
    if (number.Exponent <= 0) return {};
    std::string digits = number.Digits.substr(0, static_cast<size_t>(number.Exponent));
    // Puts back the zeros that were stripped: 15 with exponent 5 gives 15000.
    digits.resize(static_cast<size_t>(number.Exponent), '0');
    return digits;
}

// The fraction digits without trailing zeros.
std::string FractionDigits(const DecimalDigits& number) {
    if (static_cast<int>(number.Digits.size()) <= number.Exponent) return {};
    if (number.Exponent >= 0) return number.Digits.substr(static_cast<size_t>(number.Exponent));
    return std::string(static_cast<size_t>(-number.Exponent), '0') + number.Digits;
}

std::string Grouped(const std::string& digits) {
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped.push_back(',');
        grouped.push_back(digits[i]);
    }
    return grouped;
}

struct PatternItem {
    enum class Kind { Literal, IntegerDigit, Point, FractionDigit };
    Kind Type;
    char Placeholder = 0;
    std::string Text;
};

struct ParsedPattern {
    std::vector<PatternItem> Items;
    int IntegerPlaceholders = 0;
    // Placeholders from the first 0 to the point: 3 for #0##, so 5 is written 005.
    int MinIntegerDigits = 0;
    int FractionPlaceholders = 0;
    // The place of the last 0 after the point: 2 for 0.#0#.
    int MinFractionDigits = 0;
    int Percents = 0;
    bool GroupThousands = false;
};

ParsedPattern Parse(std::string_view pattern) {
    ParsedPattern parsed;
    bool afterPoint = false;
    int firstIntegerZero = -1;
    const auto literal = [&](std::string text) {
        parsed.Items.push_back({PatternItem::Kind::Literal, 0, std::move(text)});
    };
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '0' || c == '#') {
            if (afterPoint) {
                parsed.Items.push_back({PatternItem::Kind::FractionDigit, c, {}});
                ++parsed.FractionPlaceholders;
                if (c == '0') parsed.MinFractionDigits = parsed.FractionPlaceholders;
            } else {
                parsed.Items.push_back({PatternItem::Kind::IntegerDigit, c, {}});
                if (c == '0' && firstIntegerZero < 0) firstIntegerZero = parsed.IntegerPlaceholders;
                ++parsed.IntegerPlaceholders;
            }
        } else if (c == '.') {
            if (!afterPoint) parsed.Items.push_back({PatternItem::Kind::Point, 0, {}});
            afterPoint = true;
        } else if (c == ',') {
            // Grouping needs a digit placeholder before the comma in the integer part; the comma
            // itself is never written as a literal.
            if (!afterPoint && parsed.IntegerPlaceholders > 0) parsed.GroupThousands = true;
        } else if (c == '%') {
            ++parsed.Percents;
            literal("%");
        } else if (c == '\\' && i + 1 < pattern.size()) {
            literal(std::string(1, pattern[++i]));
        } else if (c == '\'' || c == '"') {
            const auto close = pattern.find(c, i + 1);
            const auto end = close == std::string_view::npos ? pattern.size() : close;
            literal(std::string(pattern.substr(i + 1, end - i - 1)));
            i = end;
        } else {
            literal(std::string(1, c));
        }
    }
    if (parsed.IntegerPlaceholders + parsed.FractionPlaceholders == 0) {
        throw std::invalid_argument("number pattern without a digit placeholder: \"" + std::string(pattern) + "\"");
    }
    if (firstIntegerZero >= 0) parsed.MinIntegerDigits = parsed.IntegerPlaceholders - firstIntegerZero;
    return parsed;
}

std::string Signed(bool negative, std::string text, bool anyDigit) {
    // The minus goes before the whole text, literals included, and is left out when rounding
    // leaves only zeros: -0.001 under 0.## gives 0.
    return negative && anyDigit ? "-" + text : text;
}

bool HasNonZero(const std::string& digits) { return digits.find_first_not_of('0') != std::string::npos; }

} // namespace

std::string NumberText::Pattern(double value, std::string_view pattern, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const ParsedPattern parsed = Parse(pattern);
    DecimalDigits number = ToDigits(value, significantDigits);
    // Shifting the exponent multiplies by 100 exactly: 0.155 under 0.#% becomes 15.5%. Zero is
    // left alone, as an exponent of 2 would give it the integer digits 00.
    if (!number.Digits.empty()) number.Exponent += 2 * parsed.Percents;
    RoundToDecimals(number, parsed.FractionPlaceholders);

    // Empty for a value below 1, so without a 0 in the pattern no integer digit shows: 0.5 under
    // #.## gives .5.
    std::string integer = IntegerDigits(number);
    if (static_cast<int>(integer.size()) < parsed.MinIntegerDigits) {
        integer.insert(0, static_cast<size_t>(parsed.MinIntegerDigits) - integer.size(), '0');
    }
    std::string fraction = FractionDigits(number);
    if (static_cast<int>(fraction.size()) < parsed.MinFractionDigits) {
        fraction.resize(static_cast<size_t>(parsed.MinFractionDigits), '0');
    }

    std::string text;
    int integerSeen = 0;
    int fractionSeen = 0;
    bool integerWritten = false;
    const auto writeWholeInteger = [&] {
        text += parsed.GroupThousands ? Grouped(integer) : integer;
        integerWritten = true;
    };
    for (const PatternItem& item : parsed.Items) {
        switch (item.Type) {
            case PatternItem::Kind::Literal:
                text += item.Text;
                break;
            case PatternItem::Kind::IntegerDigit: {
                if (parsed.GroupThousands) {
                    if (!integerWritten) writeWholeInteger();
                    break;
                }
                // Digits beyond the placeholders go out at the first one.
                const int fromRight = parsed.IntegerPlaceholders - 1 - integerSeen;
                const int size = static_cast<int>(integer.size());
                if (integerSeen == 0 && size > parsed.IntegerPlaceholders) {
                    text += integer.substr(0, static_cast<size_t>(size - parsed.IntegerPlaceholders));
                }
                // 1234 under 0:00 has one digit more than placeholders, so 1 goes out first, then
                // 2, the colon, 3 and 4, giving 12:34.
                if (fromRight < size) text.push_back(integer[static_cast<size_t>(size - 1 - fromRight)]);
                integerWritten = true;
                ++integerSeen;
                break;
            }
            case PatternItem::Kind::Point:
                if (!integerWritten) writeWholeInteger();
                // With no fraction left the point is dropped too, so 2 under 0.## gives 2.
                if (!fraction.empty()) text.push_back('.');
                break;
            case PatternItem::Kind::FractionDigit:
                if (!integerWritten) writeWholeInteger();
                if (fractionSeen < static_cast<int>(fraction.size())) {
                    text.push_back(fraction[static_cast<size_t>(fractionSeen)]);
                }
                ++fractionSeen;
                break;
        }
    }
    return Signed(number.Negative, std::move(text), HasNonZero(integer) || HasNonZero(fraction));
}

std::string NumberText::Fixed(double value, int decimals, bool groupThousands, int significantDigits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    decimals = std::max(decimals, 0);
    DecimalDigits number = ToDigits(value, significantDigits);
    RoundToDecimals(number, decimals);
    std::string integer = IntegerDigits(number);
    if (integer.empty()) integer = "0";
    std::string fraction = FractionDigits(number);
    // Rounding left at most this many digits, so this only adds zeros: 1234.5 with two decimals
    // and grouping gives 1,234.50.
    fraction.resize(static_cast<size_t>(decimals), '0');
    const bool anyDigit = HasNonZero(integer) || HasNonZero(fraction);
    std::string text = groupThousands ? Grouped(integer) : integer;
    if (decimals > 0) text += "." + fraction;
    return Signed(number.Negative, std::move(text), anyDigit);
}

namespace {

std::string LayOutShortest(const DecimalDigits& number) {
    if (number.Digits.empty()) return "0";
    const int exponent = number.Exponent - 1;
    std::string text;
    // Scientific form starts at 1E+15 and below 0.0001: 1.5e20 gives 1.5E+20 and 0.00001 gives
    // 1E-05, while 0.0001 stays plain.
    if (exponent >= 15 || exponent < -4) {
        text = number.Digits.substr(0, 1);
        if (number.Digits.size() > 1) text += "." + number.Digits.substr(1);
        text += fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    } else {
        const std::string integer = IntegerDigits(number);
        const std::string fraction = FractionDigits(number);
        text = integer.empty() ? "0" : integer;
        if (!fraction.empty()) text += "." + fraction;
    }
    return Signed(number.Negative, std::move(text), true);
}

} // namespace

std::string NumberText::Default(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return LayOutShortest(ShortestDigits(value));
}

std::string NumberText::Default(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return LayOutShortest(ShortestDigits(value));
}

std::string NumberText::Integer(std::int64_t value, int minDigits) {
    const bool negative = value < 0;
    // Through unsigned so the smallest value has a magnitude too.
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(value) + 1u : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    // The minus does not count towards minDigits: -5 with two digits gives -05.
    return negative ? "-" + digits : digits;
}

} // namespace Common::Formats
