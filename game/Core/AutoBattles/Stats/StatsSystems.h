#pragma once
#include "Core/AutoBattles/BattleSteps.h"

namespace Core::AutoBattles::Stats::Systems {

// Resets every character's battle layer and shield per request.
void ClearBattleStatsSystem(engine::ecs::World& world, BattleServices& services);
void UpdateCurrentStatsSystem(engine::ecs::World& world, BattleServices& services);

} // namespace Core::AutoBattles::Stats::Systems
