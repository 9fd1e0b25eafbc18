#pragma once

namespace Core::AutoBattles::Units {

// The player's character.
struct Character {};
// An enemy of the current wave.
struct Enemy {};

} // namespace Core::AutoBattles::Units
