/*
 * Fills numbered items in a text with formatted values. Format walks the text once, copies plain
 * characters, and for each item parses index, width and format, then hands the value to
 * FormatValue. That finds the type of the value and passes numbers to FormatNumber, which chooses
 * between the plain form, a standard letter and a digit pattern, and leaves decimal digits to
 * NumberText. Nothing is kept between calls, and a malformed text ends in an exception, not in a
 * partial result.
 */
#include "Common/Formats/CompositeFormat.h"

#include "Common/Formats/NumberText.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Common::Formats {

namespace {

[[noreturn]] void Malformed(std::string_view format, std::string_view why) {
    throw std::invalid_argument("format \"" + std::string(format) + "\": " + std::string(why));
}

// The count after a standard letter ("D2" gives 2); fallback when none.
int Precision(std::string_view format, int fallback) {
    if (format.size() == 1) return fallback;
    int value = 0;
    const auto rest = format.substr(1);
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // -1 marks a tail that is not a whole number from 0 to 99; IsStandard then rejects the format
    // and it is read as a digit pattern instead.
    if (error != std::errc{} || end != rest.data() + rest.size() || value > 99) return -1;
    return value;
}

bool IsStandard(std::string_view format) {
    if (format.empty()) return false;
    // Clearing this bit turns a lower-case ASCII letter into upper case, so "d2" is as standard as
    // "D2".
    const char letter = static_cast<char>(format.front() & ~0x20);
    return (letter == 'D' || letter == 'F' || letter == 'N' || letter == 'P' || letter == 'X' || letter == 'G') &&
           Precision(format, 0) >= 0;
}

// Writes the 64-bit two's complement, so -1 gives sixteen F digits and no minus sign; 255 with
// four digits gives 00FF.
std::string Hex(std::int64_t value, int minDigits, bool upper) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::uint64_t>(value), 16).ptr;
    std::string digits(buffer, end);
    if (upper) {
        for (char& c : digits) c = static_cast<char>(c >= 'a' && c <= 'f' ? c - 'a' + 'A' : c);
    }
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<size_t>(minDigits) - digits.size(), '0');
    }
    return digits;
}

// When whole is set, wholeValue holds the exact number, and D, X and the plain form read it from
// there, since a double cannot hold every 64-bit integer. The other forms work on value.
std::string FormatNumber(double value, std::string_view format, int significantDigits, bool whole,
                         std::int64_t wholeValue) {
    if (format.empty()) {
        if (whole) return NumberText::Integer(wholeValue);
        // Narrowed back so that the shortest text is found for the float: 0.1f gives 0.1, not the
        // longer digits of its double value.
        return significantDigits == NumberText::FloatDigits ? NumberText::Default(static_cast<float>(value))
                                                            : NumberText::Default(value);
    }
    if (!IsStandard(format)) return NumberText::Pattern(value, format, significantDigits);
    const char letter = static_cast<char>(format.front() & ~0x20);
    switch (letter) {
        case 'D':
            if (!whole) Malformed(format, "D needs a whole number");
            return NumberText::Integer(wholeValue, Precision(format, 1));
        case 'X':
            if (!whole) Malformed(format, "X needs a whole number");
            return Hex(wholeValue, Precision(format, 1), format.front() == 'X');
        case 'F':
            return NumberText::Fixed(value, Precision(format, 2), false, significantDigits);
        case 'N':
            return NumberText::Fixed(value, Precision(format, 2), true, significantDigits);
        case 'P':
            return NumberText::Fixed(value * 100, Precision(format, 2), true, significantDigits) + " %";
        default:
            // Reached for G: the empty format takes the plain branch at the top, so the recursion
            // is one level deep.
            return FormatNumber(value, {}, significantDigits, whole, wholeValue);
    }
}

} // namespace

std::string CompositeFormat::FormatValue(const FormatArg& value, std::string_view format) {
    // Text is returned as it is; its format is ignored.
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) {
        return FormatNumber(static_cast<double>(*whole), format, NumberText::DoubleDigits, true, *whole);
    }
    if (const auto* single = std::get_if<float>(&value)) {
        return FormatNumber(static_cast<double>(*single), format, NumberText::FloatDigits, false, 0);
    }
    return FormatNumber(std::get<double>(value), format, NumberText::DoubleDigits, false, 0);
}

std::string CompositeFormat::Format(std::string_view format, std::initializer_list<FormatArg> args) {
    // An initializer list has no index operator, so the values are copied to be picked by number.
    const std::vector<FormatArg> values(args);
    std::string text;
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                text.push_back('}');
                ++i;
                continue;
            }
            Malformed(format, "a lone '}'");
        }
        if (c != '{') {
            text.push_back(c);
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            text.push_back('{');
            ++i;
            continue;
        }
        // The first closing brace ends the item, so an item's format cannot contain one.
        const auto close = format.find('}', i + 1);
        if (close == std::string_view::npos) Malformed(format, "an item without '}'");
        const std::string_view item = format.substr(i + 1, close - i - 1);
        i = close;

        const auto colon = item.find(':');
        const std::string_view head = item.substr(0, colon);
        const std::string_view itemFormat =
            colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        const auto comma = head.find(',');
        const auto trim = [](std::string_view part) {
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
            while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
            return part;
        };
        const std::string_view indexText = trim(head.substr(0, comma));
        // For a number too large for int, from_chars leaves index untouched, so the -1 stays and
        // the test for a negative index rejects it.
        int index = -1;
        if (indexText.empty() ||
            std::from_chars(indexText.data(), indexText.data() + indexText.size(), index).ptr !=
                indexText.data() + indexText.size() || index < 0) {
            Malformed(format, "a bad item index");
        }
        if (index >= static_cast<int>(values.size())) Malformed(format, "an index past the arguments");
        int width = 0;
        if (comma != std::string_view::npos) {
            std::string_view widthText = trim(head.substr(comma + 1));
            const char* begin = widthText.data();
            const char* end = widthText.data() + widthText.size();
            if (widthText.empty() || std::from_chars(begin, end, width).ptr != end) Malformed(format, "a bad width");
        }
        std::string shown = FormatValue(values[static_cast<size_t>(index)], itemFormat);
        // 42 under {0,5} gets three spaces in front and under {0,-5} three behind; a longer text
        // is never cut.
        const size_t pad = static_cast<size_t>(std::abs(width));
        if (shown.size() < pad) {
            if (width > 0) {
                shown.insert(0, pad - shown.size(), ' ');
            } else {
                shown.append(pad - shown.size(), ' ');
            }
        }
        text += shown;
    }
    return text;
}

} // namespace Common::Formats
