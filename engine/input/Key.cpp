/*
 * Translates between keys and their names through one table whose positions are the values of Key,
 * so both directions agree as long as the two lists keep the same order.
 */
#include "engine/input/Key.h"

#include <array>
#include <cctype>

namespace engine::input {
namespace {

// In the order of the enumeration.
constexpr std::array<std::string_view, KeyCount> Names{
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V",
    "W", "X", "Y", "Z",
    "Alpha0", "Alpha1", "Alpha2", "Alpha3", "Alpha4", "Alpha5", "Alpha6", "Alpha7", "Alpha8", "Alpha9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Escape", "Space", "Return", "Backspace", "Tab",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
    "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt",
    "Plus", "Minus",
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // tolower is undefined for a negative char, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view KeyName(Key key) {
    const auto index = static_cast<size_t>(key);
    // Key::Count and values outside the enumeration give an empty name.
    return index < Names.size() ? Names[index] : std::string_view{};
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t i = 0; i < Names.size(); ++i) {
        // The position found is the key: "f5" matches entry 40, after 26 letters, 10 digits and F1
        // to F4.
        if (EqualsIgnoringCase(Names[i], name)) return static_cast<Key>(i);
    }
    return std::nullopt;
}

} // namespace engine::input
