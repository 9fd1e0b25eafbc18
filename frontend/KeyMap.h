#pragma once
#include "engine/input/Key.h"

#include <cstdint>
#include <optional>

namespace frontend {

// The debug key of an SDL key code (SDL_Keycode); empty for keys the game does not use.
[[nodiscard]] std::optional<engine::input::Key> KeyFromSdl(std::int32_t keycode);

} // namespace frontend
