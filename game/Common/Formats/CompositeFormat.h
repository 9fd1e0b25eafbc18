#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Common::Formats {

// One value for a format item; floats keep their own precision.
using FormatArg = std::variant<std::int64_t, double, float, std::string>;

// Texts of the form "{0:D2}:{1:00}" as configs hold them: items {index[,width][:format]}, braces
// doubled to show one. Numbers are culture-invariant. Formats: D<n> (whole numbers only), F<n>,
// N<n> (grouped), P<n> (x100 and " %"), X<n> (hex, whole numbers only), G or none (the plain
// form), otherwise a digit pattern (see NumberText::Pattern). A negative width pads on the right.
class CompositeFormat {
public:
    // Throws std::invalid_argument for a malformed text, an index past the arguments or a
    // format that does not fit its value.
    [[nodiscard]] static std::string Format(std::string_view format, std::initializer_list<FormatArg> args);

    template <class... Args>
    [[nodiscard]] static std::string Of(std::string_view format, const Args&... args) {
        return Format(format, {ToArg(args)...});
    }

    // The text of one value under one format, as a format item writes it.
    [[nodiscard]] static std::string FormatValue(const FormatArg& value, std::string_view format);

private:
    template <class T>
    static FormatArg ToArg(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return std::string(value ? "True" : "False");
        } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
            return static_cast<std::int64_t>(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return value;
        } else if constexpr (std::is_floating_point_v<T>) {
            return static_cast<double>(value);
        } else {
            return std::string(value);
        }
    }
};

} // namespace Common::Formats
