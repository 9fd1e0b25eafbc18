/*
 * Handles what a landed hit can bring beyond its damage: life for the dealer and an outright kill
 * of the target. Both steps select requests by the WasDamage mark, so they have to run after
 * DamageSystem. Each leaves a one-pass mark on a unit, WasLifesteal or WasInstantKill, and the
 * view systems read it to show the text. The two Add functions at the end put the steps in the
 * order they need.
 */
#include "Core/AutoBattles/Damages/LifestealSystems.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Effects/EffectRequests.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Damages/DamageSystems.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/UI/FlyTexts/UIFlyViewService.h"
#include "Core/UI/HealthBars/HealthBarSystems.h"


#include <algorithm>
#include <memory>

namespace Core::AutoBattles::Damages {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;
using engine::ecs::Entity;
using engine::ecs::World;

namespace Systems {

namespace {

// Dereferences the pointer unchecked, so callers test the unit with IsValid first. A unit without
// CurrentStats counts as having 0 in every stat.
float StatOf(const PackedEntityPtr& unit, Stats::StatType type) {
    if (!EcsFactory::Has<Stats::CurrentStats>(unit->Entity)) return 0;
    return EcsFactory::Get<Stats::CurrentStats>(unit->Entity).Value[type];
}

} // namespace

void LifestealViewSystem::Run(engine::ecs::Systems&) {
    const auto config = _services.Config();
    for (const Entity unit : _stealers.Value()) {
        const auto* view = _views.Value().Get(unit).Value.Get();
        if (view == nullptr) continue;
        // The number and the effect hang on different points of the view, so one can show without
        // the other.
        if (const auto* dummy = view->FlyTextDummy.Get()) _flyViewService.ShowHeal(dummy->GetPosition(), _steals.Value().Get(unit).Value);
        if (const auto* center = view->CenterPointDummy.Get()) {
            // This quaternion is the identity, so the effect ignores how the unit is turned.
            Common::Ecs::Effects::EffectRequests::SpawnEffectRequest(_services.Shared.World(), config->LifestealEffect,
                                                                     center->GetPosition(), glm::quat(1, 0, 0, 0));
        }
    }
}

void InstantKillViewSystem::Run(engine::ecs::Systems&) {
    for (const Entity unit : _killed.Value()) {
        const auto* view = _views.Value().Get(unit).Value.Get();
        const auto* dummy = view != nullptr ? view->FlyTextDummy.Get() : nullptr;
        if (dummy != nullptr) _flyViewService.ShowInstantKill(dummy->GetPosition());
    }
}

// Every landed request rolls on its own, with the dealer's chance.
void LifestealSystem(World& world, BattleServices&) {
    auto& dealers = world.GetPool<DamageDealer>();
    auto& damages = world.GetPool<Stats::Damage>();
    for (const Entity entity :
         EcsFactory::ToEntityList(world.Filter<TryLifesteal, DealDamage, DamageDealer, Stats::Damage, WasDamage>().End())) {
        const auto& dealer = dealers.Get(entity).Value;
        if (!EcsFactory::IsValid(dealer) || !EcsFactory::Has<Stats::CurrentHp>(dealer->Entity)) continue;
        if (!ChanceSucceeds(StatOf(dealer, Stats::StatType::LifestealChance))) continue;
        // From what the hit dealt, not from what the target had left.
        const float gain = StatOf(dealer, Stats::StatType::LifestealEffect) * damages.Get(entity).Value;
        auto& hp = EcsFactory::Get<Stats::CurrentHp>(dealer->Entity).Value;
        // Without a FinalHp the current hit points are the limit, so nothing is added.
        const float max = EcsFactory::Has<Stats::FinalHp>(dealer->Entity) ? EcsFactory::Get<Stats::FinalHp>(dealer->Entity).Value : hp;
        hp = std::min(hp + gain, max);
        // Adds up over the pass, so two gains of 10 show as one 20. The full gain is counted, even
        // where the limit cut it: at 95 of 100 hit points a gain of 10 heals 5 and counts 10.
        EcsFactory::GetOrCreate<WasLifesteal>(dealer->Entity).Value += gain;
    }
}

void UpdateHealthBarByWasLifestealSystem(World& world, BattleServices&) {
    for (const Entity entity : EcsFactory::ToEntityList(
             world.Filter<::Core::UI::HealthBars::HealthBarHolder, WasLifesteal>().End())) {
        // The bar may already be waiting for a refresh, so the mark is reused if it is there.
        EcsFactory::GetOrCreate<::Core::UI::HealthBars::UpdateHealthBar>(entity, world);
    }
}

void InstantKillSystem(World& world, BattleServices&) {
    auto& dealers = world.GetPool<DamageDealer>();
    auto& targets = world.GetPool<Target>();
    for (const Entity entity : EcsFactory::ToEntityList(
             world.Filter<DealDamage, DamageDealer, Target, WasDamage, TryInstantKill>().End())) {
        const auto& target = targets.Get(entity).Value;
        const auto& dealer = dealers.Get(entity).Value;
        // Any InstantKillImmunity above 0 protects fully; it isn't weighed against the dealer's
        // chance.
        if (!EcsFactory::IsValid(target) || StatOf(target, Stats::StatType::InstantKillImmunity) > 0) continue;
        if (!EcsFactory::IsValid(dealer)) continue;
        // A dead unit hit again (a forced hit, a second hit of the pass) does not die twice.
        if (EcsFactory::Has<IsDie>(target->Entity)) continue;
        if (!ChanceSucceeds(StatOf(dealer, Stats::StatType::InstantKillChance))) continue;
        // IsDie stays and stops further kills, WasDied starts the death view, and WasInstantKill
        // brings up the text.
        EcsFactory::GetOrCreate<IsDie>(target->Entity);
        EcsFactory::GetOrCreate<WasDied>(target->Entity);
        EcsFactory::GetOrCreate<WasInstantKill>(target->Entity);
    }
}

} // namespace Systems

void AddLifestealFeature(Common::Ecs::Features::Feature& feature, BattleServices& services,
                         ::Core::UI::FlyTexts::UIFlyViewService& flyViewService) {
    using Common::Ecs::Features::ProxyFeature;
    // Old marks go first. Left in place, they would be shown again and LifestealSystem would add
    // new gains on top of them.
    ProxyFeature::DelHere<WasLifesteal>(feature, services.Shared.World());
    AddStep(feature, services, &Systems::LifestealSystem);
    ProxyFeature::Add(feature, std::make_shared<Systems::LifestealViewSystem>(services, flyViewService));
    AddStep(feature, services, &Systems::UpdateHealthBarByWasLifestealSystem);
}

void AddInstantKillFeature(Common::Ecs::Features::Feature& feature, BattleServices& services,
                           ::Core::UI::FlyTexts::UIFlyViewService& flyViewService) {
    using Common::Ecs::Features::ProxyFeature;
    // Cleared before the kill step for the same reason: the view has to see only the kills of this
    // pass.
    ProxyFeature::DelHere<WasInstantKill>(feature, services.Shared.World());
    AddStep(feature, services, &Systems::InstantKillSystem);
    ProxyFeature::Add(feature, std::make_shared<Systems::InstantKillViewSystem>(flyViewService));
}

} // namespace Core::AutoBattles::Damages
