/*
 * Runs the units' side of a battle, pass by pass, from requests and components.
 * PrepareBattleSystem picks a wave and queues its spawns and run-in, the spawn systems turn
 * requests into units through the factory, and the run systems start the views' movement and
 * change the game state when it ends. The remaining systems copy entity state to the view or
 * animation flags back to the entity. Requests are deleted as they are taken up, and ToEntityList
 * is used where a loop's body changes what its filter matches.
 */
#include "Core/AutoBattles/Units/UnitSystems.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SceneData.h"
#include "Common/Ecs/ViewComponents.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleRequests.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/UI/AutoBattleLabelsService.h"
#include "Core/AutoBattles/UI/ShowBossFightLabelService.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/MonoUnitBattleSlot.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/AutoBattles/Units/UnitFactory.h"
#include "Core/CoreStateMachines/CoreStateMachineService.h"
#include "Core/CoreStateMachines/CoreStates.h"
#include "Core/Parallaxes/ParallaxSystems.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Core::AutoBattles::Units::Systems {

using Common::Ecs::EcsFactory;
using engine::ecs::Entity;
using engine::ecs::World;

void SpawnCharacterInit(World& world, BattleServices&) { (void)UnitRequests::SpawnCharacterRequest(world); }

void SpawnCharacterSystem(World& world, BattleServices& services) {
    for (const Entity request : EcsFactory::ToEntityList(world.Filter<SpawnCharacterRequest>().End())) {
        // Deleting the request before the checks means a failed spawn is logged once and dropped,
        // not tried again on the next pass.
        world.DelEntity(request);
        const auto config = services.Config();
        auto* scene = services.SceneData();
        auto* slot = scene != nullptr ? scene->SpawnCharacterPoint() : nullptr;
        auto* point = slot != nullptr ? slot->SpawnPoint() : nullptr;
        if (!config->CharacterConfig || point == nullptr) {
            engine::core::Log::Error("The character cannot be made: no character config or no character slot");
            continue;
        }
        services.Units.CreateCharacter(config->CharacterConfig->UnitData, point->GetPosition(), point->GetRotation(), point,
                                       slot->OrderInLayer, world);
    }
}

void SpawnUnitSystem(World& world, BattleServices& services) {
    for (const Entity requestEntity : EcsFactory::ToEntityList(world.Filter<SpawnUnitRequest>().End())) {
        // This has to be a copy: the component goes away with its entity on the next line, yet its
        // fields are used until the unit is made.
        const SpawnUnitRequest request = world.GetPool<SpawnUnitRequest>().Get(requestEntity);
        world.DelEntity(requestEntity);
        auto* point = request.SpawnPoint.Get();
        if (point == nullptr) {
            engine::core::Log::Error("A unit's spawn point is gone; the unit is not made");
            continue;
        }
        const Entity unit = services.Units.CreateUnit(
            request.UnitData, Perks::ResolvedPerks(request.UnitData.StartPerks),
            Stats::ProxyStats::ToDictionary(request.UnitData.Stats), point->GetPosition() + request.SpawnPointOffset,
            point->GetRotation(), point, request.IsEnemy, request.DefaultOrderInLayer, request.BattleStatsCoefficient, world);
        // The unit stands at the offset and runs to its slot.
        world.GetPool<BattleMovements::StartPosition>().Get(unit).Value = point->GetPosition();
    }
}

// Starts the run for characters that are not already running; IsDuringRun keeps a second request
// from starting it again.
void StartRunCharacterSystem(World& world, BattleServices& services) {
    for (const Entity request : EcsFactory::ToEntityList(world.Filter<StartCharacterRunRequest>().End())) {
        world.DelEntity(request);
        std::vector<Parallaxes::MonoParallax*> parallaxes;
        for (const Entity entity : world.Filter<Parallaxes::MonoParallaxHolder>().End()) {
            // A holder can outlast its object, so only parallaxes that are still alive are handed
            // to the run.
            if (auto* parallax = world.GetPool<Parallaxes::MonoParallaxHolder>().Get(entity).Value.Get()) {
                parallaxes.push_back(parallax);
            }
        }
        auto* scene = services.SceneData();
        auto* runPoint = scene != nullptr ? scene->RunCharacterPoint() : nullptr;
        auto& machine = services.Machine;
        for (const Entity entity : EcsFactory::ToEntityList(
                 world.Filter<Character, MonoUnitHolder>().Exc<IsDuringRun>().End())) {
            auto* view = world.GetPool<MonoUnitHolder>().Get(entity).Value.Get();
            if (view == nullptr) continue;
            world.GetPool<IsDuringRun>().Add(entity);
            // Without a run point the target is the character's present position.
            const glm::vec3 to = runPoint != nullptr ? runPoint->GetPosition() : view->GetTransform().GetPosition();
            // The callback keeps a reference to the state machine, which therefore must still
            // exist when the run ends.
            view->StartRun(services.Config(), to, parallaxes, [&machine] {
                (void)machine.ChangeState<CoreStateMachines::CharacterRunState, CoreStateMachines::EnemyRunState>();
            });
        }
        services.BossLabel.TryShowBossFightLabel();
    }
}

// The enemies must have been spawned before this request is handled, since the request is gone
// afterwards and later arrivals would not be started by it.
void StartRunEnemySystem(World& world, BattleServices& services) {
    for (const Entity request : EcsFactory::ToEntityList(world.Filter<StartEnemyRunRequest>().End())) {
        world.DelEntity(request);
        auto* scene = services.SceneData();
        const glm::vec3 offset = scene != nullptr ? scene->EnemySpawnOffset() : glm::vec3(0.0F);
        auto& machine = services.Machine;
        bool first = true;
        for (const Entity entity : EcsFactory::ToEntityList(
                 world.Filter<Enemy, MonoUnitHolder, Common::Ecs::TransformComponent>().Exc<IsDuringRun>().End())) {
            auto* view = world.GetPool<MonoUnitHolder>().Get(entity).Value.Get();
            if (view == nullptr) continue;
            world.GetPool<IsDuringRun>().Add(entity);
            // Undoes the spawn offset. With a slot at x = 5 and an offset of 10, the enemy was
            // made at 15 and runs to 15 - 10 = 5, the StartPosition that SpawnUnitSystem stored.
            const glm::vec3 to = view->GetTransform().GetPosition() - offset;
            std::function<void()> onFinished;
            // One change of the run however many enemies run.
            if (first) {
                onFinished = [&machine] {
                    (void)machine.ChangeState<CoreStateMachines::EnemyRunState, CoreStateMachines::StartAutoBattleState>();
                };
            }
            // Reached only for an enemy with a live view, so the state change is never tied to one
            // that was skipped. The others pass an empty function.
            first = false;
            view->StartEnemyRun(services.Config(), to, std::move(onFinished));
        }
    }
}

// Gives both renderers of the view the same order, and either of them may be absent.
void UpdateUnitOrderInLayerSystem(World& world, BattleServices&) {
    auto& orders = world.GetPool<UpdateOrderInLayer>();
    for (const Entity entity : world.Filter<MonoUnitHolder, UpdateOrderInLayer>().End()) {
        auto* view = world.GetPool<MonoUnitHolder>().Get(entity).Value.Get();
        if (view == nullptr) continue;
        const int order = orders.Get(entity).Value;
        if (auto* sprite = view->SpriteRenderer.Get()) sprite->SortingOrder = order;
        if (auto* renderer = view->Renderer.Get()) renderer->SortingOrder = order;
    }
}

void UnitAnimationCallbacksSystem(World& world, BattleServices&) {
    auto& callbacks = world.GetPool<UnitAnimationCallbacks>();
    auto& events = world.GetPool<PlayActionAnimationEvent>();
    for (const Entity entity : world.Filter<UnitAnimationCallbacks>().End()) {
        auto& callback = callbacks.Get(entity);
        if (!callback.PlayActionCalled) continue;
        // Clearing the flag here makes one animation event yield one PlayActionAnimationEvent.
        callback.PlayActionCalled = false;
        // The event component may still be present from before, and it must not be added twice.
        if (!events.Has(entity)) events.Add(entity);
    }
}

// A shield counts only while its value is above 0; a component with value 0 hides the overlay like
// a missing one.
void ShieldUnitViewSystem(World& world, BattleServices& services) {
    auto& shields = world.GetPool<Stats::Shield>();
    for (const Entity entity : world.Filter<Unit, MonoUnitHolder>().End()) {
        auto* view = world.GetPool<MonoUnitHolder>().Get(entity).Value.Get();
        if (view == nullptr) continue;
        auto* overlay = view->ShieldGO.Get();
        if (overlay == nullptr) continue;
        const bool has = shields.Has(entity) && shields.Get(entity).Value > 0;
        const bool was = overlay->IsActiveSelf();
        overlay->SetActive(has);
        // Only a change goes further. Otherwise the fade would restart from alpha 0 on every pass
        // and the overlay would never become visible.
        if (has == was) continue;
        if (auto* sprite = view->ShieldSpriteRenderer.Get()) {
            // A running fade is stopped before the alpha is reset, so it cannot write over the 0
            // set next.
            view->StopShieldAnimation();
            sprite->Color.a = 0;
            if (has) view->ShowShieldAnimation(services.Config()->ShowShieldTime);
        }
    }
}

namespace {

// The tolerance grows with the values: 1 and 1.0000005 match, 1 and 1.01 do not. The tiny fixed
// floor is needed near zero, because the comparison is strict and two zeros would otherwise count
// as different.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-06F * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
}

} // namespace

// Works in two steps: units with TryStartScale begin or restart a change of size, then each change
// in progress advances by the frame's time. Scale is an addition to 1, so a value of 0.5 aims at
// 1.5 on all axes.
void ScaleUnitSystem(World& world, BattleServices& services) {
    auto& scales = world.GetPool<Stats::Scale>();
    auto& transforms = world.GetPool<Common::Ecs::TransformComponent>();
    auto& during = world.GetPool<Stats::IsDuringScale>();
    for (const Entity entity : world.Filter<Unit, Stats::Scale, Common::Ecs::TransformComponent, Stats::TryStartScale>().End()) {
        auto* transform = transforms.Get(entity).Transform.Get();
        if (transform == nullptr) continue;
        const float target = 1 + scales.Get(entity).Value;
        if (Approximately(transform->GetLocalScale().x, target)) continue;
        auto& scale = during.Has(entity) ? during.Get(entity) : during.Add(entity);
        // A restart in mid-change begins from the size reached so far, which avoids a jump.
        scale.StartScale = transform->GetLocalScale();
        scale.CurrentTime = 0;
    }
    const float scaleTime = services.Config()->ScaleTime;
    for (const Entity entity : EcsFactory::ToEntityList(
             world.Filter<Unit, Stats::Scale, Common::Ecs::TransformComponent, Stats::IsDuringScale>().End())) {
        auto* transform = transforms.Get(entity).Transform.Get();
        auto& scale = during.Get(entity);
        scale.CurrentTime += engine::core::Time::DeltaTime();
        // A scale time of 0 or less is done at once.
        const float t = scaleTime > 0 ? std::clamp(scale.CurrentTime / scaleTime, 0.0F, 1.0F) : 1.0F;
        // The target is read anew on each pass, so a changed Scale bends a running change. From 1
        // to 1.5 with a scale time of 0.4, after 0.1 seconds t is 0.25 and the size 1.125.
        const glm::vec3 target(1 + scales.Get(entity).Value);
        if (transform != nullptr) transform->SetLocalScale(scale.StartScale + (target - scale.StartScale) * t);
        // Removed in the same pass in which t reached 1, after the final size was set.
        if (scaleTime <= scale.CurrentTime) during.Del(entity);
    }
}

void PrepareBattleSystem(World& world, BattleServices& services) {
    for (const Entity requestEntity : EcsFactory::ToEntityList(world.Filter<PrepareBattleRequest>().End())) {
        const Levels::BattleData battle = world.GetPool<PrepareBattleRequest>().Get(requestEntity).BattleData;
        world.DelEntity(requestEntity);
        // The provider and round counter are set before the checks below, so they describe the new
        // battle even when no wave can run in.
        services.Provider.CurrentBattleData = battle;
        services.Provider.IsDefaultBattle = true;
        services.Rounds.CurrentRound = 1;
        auto* scene = services.SceneData();
        if (battle.EnemySets.empty() || scene == nullptr || scene->SpawnUnitPoints().empty()) {
            engine::core::Log::Error("The battle has no enemy set or the scene no enemy slot; no wave runs in");
            continue;
        }
        const auto& set = battle.EnemySets[static_cast<std::size_t>(
            engine::core::Random::Range(0, static_cast<int>(battle.EnemySets.size())))];
        const float coefficient = EnemyBattleCoefficient(battle.EnemyBattleStatsCoefficient, battle.LevelBaseEnemyScaleValue);
        const auto& slots = scene->SpawnUnitPoints();
        for (std::size_t i = 0; i < set.UnitConfigs.size(); ++i) {
            const auto& config = set.UnitConfigs[i];
            if (!config) continue;
            // Surplus enemies share the last slot: with 3 slots and 5 configs the slots used are
            // 0, 1, 2, 2, 2. An empty config is skipped but still uses up its index, so the others
            // keep their places.
            auto* slot = slots[std::min(i, slots.size() - 1)];
            (void)UnitRequests::SpawnUnitRequest(config->UnitData, slot->SpawnPoint(), scene->EnemySpawnOffset(), true,
                                                 slot->OrderInLayer, coefficient, world);
        }
        (void)UnitRequests::StartEnemyRunRequest(world);
        // Reached only when a wave was queued.
        services.Labels.TryShowFightLabel();
    }
}

} // namespace Core::AutoBattles::Units::Systems
