// One pass of the run interface's unit views over a battle of a character and five enemies: the
// status rows (three statuses each), the bars of units flagged for a refresh, both visibility
// steps during the battle and the clearing of the flags, as the run's update group runs them.
#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/UI/HealthBars/HealthBarFactory.h"
#include "Core/UI/HealthBars/HealthBarSystems.h"
#include "Core/UI/HealthBars/HealthBarTemplates.h"
#include "Core/UI/StatusEffects/StatusEffectSystems.h"
#include "Core/UI/StatusEffects/StatusEffectTemplates.h"
#include "Core/UI/StatusEffects/UIStatusEffectsFactory.h"

#include "engine/ecs/DelHereSystem.h"
#include "engine/ecs/Systems.h"
#include "engine/ecs/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Core::UI;
using Common::Ecs::EcsFactory;
using engine::ecs::Entity;
namespace Effects = Core::AutoBattles::BattleStatusEffects;
namespace Stats = Core::AutoBattles::Stats;
namespace Units = Core::AutoBattles::Units;

// Measures repeated passes of the systems that keep health bars and status rows in step with the
// battle's units. The setup builds a scene with one canvas, a world with six units, and both views
// for each unit, linked to it by a packed entity. Each iteration then flags all units and runs the
// systems in order; the last one removes the flags, which leaves the world ready for the next
// round.
void BM_UnitViewsPass(benchmark::State& state) {
    engine::scene::SceneManager scenes;
    auto& scene = scenes.CreateScene("Bench");
    scenes.SetActiveScene(scene);
    engine::scene::TemplateRegistry templates(&scenes);
    HealthBars::RegisterHealthBarTemplates(templates);
    StatusEffects::RegisterStatusEffectTemplates(templates);
    auto& holder = scene.CreateObject("Holder");
    holder.AddComponent<engine::ui::Canvas>();
    const Core::AutoBattles::AutoBattleConfig config;

    engine::ecs::World world;
    std::vector<Entity> units;
    // Unit 0 is the character and units 1 to 5 are enemies; the same test on the index later picks
    // the health bar prefab, so the two must agree.
    for (int i = 0; i < 6; ++i) {
        const Entity unit = world.NewEntity();
        if (i == 0) {
            world.GetPool<Units::Character>().Add(unit);
        } else {
            world.GetPool<Units::Enemy>().Add(unit);
        }
        world.GetPool<Stats::CurrentHp>().Add(unit).Value = 70;
        world.GetPool<Stats::FinalHp>().Add(unit).Value = 100;
        world.GetPool<Stats::Shield>().Add(unit).Value = 10;
        // The status entities below put their components in other pools, so nothing is added to
        // the StatusEffects pool while this reference is in use.
        auto& effects = world.GetPool<Effects::StatusEffects>().Add(unit).Value;
        for (const char* id : {"burn", "poison", "stun"}) {
            auto effectConfig = std::make_shared<Effects::BattleStatusEffectConfig>();
            effectConfig->Id = id;
            effectConfig->Icon = "sparkle";
            const Entity status = world.NewEntity();
            world.GetPool<Effects::BattleStatusEffect>().Add(status).Value = effectConfig;
            world.GetPool<Effects::StackDurations>().Add(status).Value = {2, 1};
            effects.Set(id, EcsFactory::GetPackedEntity(status, world));
        }
        const auto packed = EcsFactory::GetPackedEntity(unit, world);
        HealthBars::HealthBarFactory::CreateHealthBar(
            packed, templates, i == 0 ? config.CharacterHealthBarPrefab : config.EnemyHealthBarPrefab,
            &holder.GetTransform(), world, nullptr);
        StatusEffects::UIStatusEffectsFactory::CreateUIStatusEffects(templates, config.UIStatusEffectsPrefab,
                                                                     &holder.GetTransform(), packed, world, nullptr);
        units.push_back(unit);
    }
    // Set before the first run, so the warm-up and the measured passes see the same battle state.
    world.GetPool<Core::CoreStateMachines::AutoBattleState>().Add(world.NewEntity());

    engine::ecs::Systems systems(world);
    systems.Add(std::make_shared<StatusEffects::Systems::UIStatusEffectsSystem>());
    systems.Add(std::make_shared<HealthBars::Systems::SetValueHealthBarSystem>());
    systems.Add(std::make_shared<HealthBars::Systems::CharacterHealthBarVisibilitySystem>());
    systems.Add(std::make_shared<HealthBars::Systems::EnemyHealthBarVisibilitySystem>());
    // Must stay last: placed earlier, it would remove the flags before the bars are refreshed. It
    // also lets the loop add a flag to every unit again on the next pass.
    systems.Add(std::make_shared<engine::ecs::DelHereSystem<HealthBars::UpdateHealthBar>>(world));
    systems.Init();
    // An untimed first pass takes the work done only once after creation, and any flags creation
    // left, out of the measurement.
    systems.Run();

    auto& flags = world.GetPool<HealthBars::UpdateHealthBar>();
    for (auto _ : state) {
        // The battle flags every unit, as a round of hits does.
        for (const Entity unit : units) flags.Add(unit);
        systems.Run();
        benchmark::ClobberMemory();
    }
    // Six units a pass, so 1,000 iterations count as 6,000 items and the rate reads as units per
    // second.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(units.size()));
    // Called while the world and the scene still exist; both are released only when the function
    // returns.
    systems.Destroy();
}
BENCHMARK(BM_UnitViewsPass)->Unit(benchmark::kMicrosecond);

} // namespace
