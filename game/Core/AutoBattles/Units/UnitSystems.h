#pragma once
#include "Core/AutoBattles/BattleSteps.h"

namespace Core::AutoBattles::Units::Systems {

// Adds the character's spawn request when the group starts.
void SpawnCharacterInit(engine::ecs::World& world, BattleServices& services);
void SpawnCharacterSystem(engine::ecs::World& world, BattleServices& services);
void SpawnUnitSystem(engine::ecs::World& world, BattleServices& services);
void StartRunCharacterSystem(engine::ecs::World& world, BattleServices& services);
void StartRunEnemySystem(engine::ecs::World& world, BattleServices& services);
void UpdateUnitOrderInLayerSystem(engine::ecs::World& world, BattleServices& services);
void UnitAnimationCallbacksSystem(engine::ecs::World& world, BattleServices& services);
void ShieldUnitViewSystem(engine::ecs::World& world, BattleServices& services);
void ScaleUnitSystem(engine::ecs::World& world, BattleServices& services);
// The battle's wave, scaling and round counter, from its request.
void PrepareBattleSystem(engine::ecs::World& world, BattleServices& services);

// The battle's coefficient: (1 + c)(1 + s) - 1.
[[nodiscard]] inline float EnemyBattleCoefficient(float battleCoefficient, float levelScale) {
    return battleCoefficient + levelScale + battleCoefficient * levelScale;
}

} // namespace Core::AutoBattles::Units::Systems
