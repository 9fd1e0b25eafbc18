#pragma once
#include <optional>
#include <string_view>

namespace engine::input {

// Keyboard keys the debug shortcuts use; the window front end maps its key codes onto these.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Space, Return, Backspace, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Plus, Minus,
    Count, // number of keys, not a key
};

inline constexpr int KeyCount = static_cast<int>(Key::Count);

// The key's name as scripts write it ("A", "Alpha1", "F5", "Escape", ...).
[[nodiscard]] std::string_view KeyName(Key key);
// The key of a name, ignoring case; empty for an unknown name.
[[nodiscard]] std::optional<Key> KeyFromName(std::string_view name);

} // namespace engine::input
