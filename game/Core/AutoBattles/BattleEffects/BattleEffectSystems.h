#pragma once
#include "Core/AutoBattles/BattleSteps.h"

namespace Core::AutoBattles::BattleEffects::Systems {

// Each resolves and destroys the effect entities of its kind; the kinds resolve in this order.
void ApplyBasicAttackBattleEffectSystem(engine::ecs::World& world, BattleServices& services);
void ApplyDotAttackBattleEffectSystem(engine::ecs::World& world, BattleServices& services);
void ApplyChangeStatBattleEffectSystem(engine::ecs::World& world, BattleServices& services);
void CancelChangeStatBattleEffectSystem(engine::ecs::World& world, BattleServices& services);
void ApplyAddActionsToRosterBattleEffectSystem(engine::ecs::World& world, BattleServices& services);
void CancelAddActionsToRosterBattleEffectSystem(engine::ecs::World& world, BattleServices& services);
void ApplyAddShieldBattleEffectSystem(engine::ecs::World& world, BattleServices& services);
// Asks for one heal per target, rounded up, from the creator's maximum and its heal bonuses.
void ApplyBasicHealBattleEffectSystem(engine::ecs::World& world, BattleServices& services);
void ClearWaitApplyEffectSystem(engine::ecs::World& world, BattleServices& services);

} // namespace Core::AutoBattles::BattleEffects::Systems
