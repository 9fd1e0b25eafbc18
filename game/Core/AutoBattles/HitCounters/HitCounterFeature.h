#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Core/AutoBattles/BattleSteps.h"

namespace Core::AutoBattles::HitCounters {

class AddHitCounterService;

// The hit-counter feature: a clear request sets every counter back to 0 and goes at once.
void AddHitCounterFeature(Common::Ecs::Features::Feature& feature, BattleServices& services);
// The damage step that counts each applied hit of an attack that counts hits, with the tags of the
// action being played.
void AddCheckDamageHitCounterSystem(Common::Ecs::Features::Feature& feature, BattleServices& services,
                                    AddHitCounterService& addHitCounterService);

namespace Systems {

void ClearAllHitCountersSystem(engine::ecs::World& world, BattleServices& services);

} // namespace Systems

} // namespace Core::AutoBattles::HitCounters
