#pragma once
#include "Core/AutoBattles/BattleSteps.h"

namespace Core::AutoBattles::Damages::Systems {

void ApplyDefenseToDealDamageSystem(engine::ecs::World& world, BattleServices& services);
// The factor never turns a hit into a heal: the amount stays at 0 or above.
void ApplyDamageMultiplierToDealDamageSystem(engine::ecs::World& world, BattleServices& services);
void ApplyShieldToDealDamageSystem(engine::ecs::World& world, BattleServices& services);
void DodgeSystem(engine::ecs::World& world, BattleServices& services);
void DodgeUnitViewSystem(engine::ecs::World& world, BattleServices& services);
void CritableSystem(engine::ecs::World& world, BattleServices& services);
void DamageSystem(engine::ecs::World& world, BattleServices& services);
void CheckDamageCritableSystem(engine::ecs::World& world, BattleServices& services);
void DieSystem(engine::ecs::World& world, BattleServices& services);
void AddLifeTimeToDieUnitsSystem(engine::ecs::World& world, BattleServices& services);

// The chance rule: one uniform draw in [0, 1], both ends included, at most p.
[[nodiscard]] bool ChanceSucceeds(float chance);

} // namespace Core::AutoBattles::Damages::Systems
