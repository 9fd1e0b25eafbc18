#pragma once

namespace Core::AutoBattles::Heals {

// One pass: the unit received a heal in this pass.
struct WasHealAdded {};

} // namespace Core::AutoBattles::Heals
