#pragma once

namespace Core::AutoBattles::Damages {

// One pass: the unit was hit in this pass (its hit points were reduced, possibly by 0).
struct WasDamage {};
// One pass: the unit died in this pass.
struct WasDied {};
// The unit is dead for good; a unit is alive while its entity is valid and has no IsDie.
struct IsDie {};

} // namespace Core::AutoBattles::Damages
