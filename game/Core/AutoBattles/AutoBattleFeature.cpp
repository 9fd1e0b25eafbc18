/*
 * Builds the battle's pipeline of entity systems by registering them on the feature itself, in the
 * order they are to run. Components used as marks and requests link the steps: one step adds a
 * component, others read it, and a DelHere step at a chosen place removes it. Units are prepared
 * and spawned first, then stats are refreshed, battle effects applied, damage adjusted, dealt and
 * shown, and deaths handled at the end. Moving a line can therefore change which pass sees a mark,
 * or whether a step sees it at all.
 */
#include "Core/AutoBattles/AutoBattleFeature.h"

#include "Common/Ecs/Features/ProxyFeature.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectSystems.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectSystems.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Damages/DamageSystems.h"
#include "Core/AutoBattles/Damages/DamageViewSystems.h"
#include "Core/AutoBattles/Damages/DodgeViewSystem.h"
#include "Core/AutoBattles/Damages/LifestealSystems.h"
#include "Core/AutoBattles/Heals/HealFeature.h"
#include "Core/AutoBattles/HitCounters/HitCounterFeature.h"
#include "Core/UI/FlyTexts/UIFlyViewService.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Stats/StatsSystems.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/AutoBattles/Units/UnitSystems.h"
#include "Core/UI/HealthBars/HealthBarSystems.h"
#include "Core/UI/StatusEffects/StatusEffectSystems.h"

#include <memory>

namespace Core::AutoBattles {

using Common::Ecs::Features::ProxyFeature;

AutoBattleFeature::AutoBattleFeature(BattleServices& s, Common::Ecs::Shared::SharedDataProvider& sharedDataProvider,
                                     ::Core::UI::FlyTexts::UIFlyViewService& flyViewService,
                                     BattleStatusEffects::StatusEffectSystemServices& statusEffects,
                                     HitCounters::AddHitCounterService& addHitCounterService) {
    auto& world = sharedDataProvider.World();
    auto& f = *this;
    AddStep(f, s, &Units::Systems::PrepareBattleSystem);
    // Units.
    AddStep(f, s, &Units::Systems::SpawnCharacterSystem, &Units::Systems::SpawnCharacterInit);
    AddStep(f, s, &Units::Systems::SpawnUnitSystem);
    AddStep(f, s, &Units::Systems::StartRunCharacterSystem);
    AddStep(f, s, &Units::Systems::StartRunEnemySystem);
    AddStep(f, s, &Units::Systems::UpdateUnitOrderInLayerSystem);
    // Cleared straight after the step that updates the layer order, so a request is not handled
    // again in the next pass.
    ProxyFeature::DelHere<Units::UpdateOrderInLayer>(f, world);
    // Cleared ahead of the callbacks step, so an event raised there or later stays readable until
    // this point of the next pass.
    ProxyFeature::DelHere<Units::PlayActionAnimationEvent>(f, world);
    AddStep(f, s, &Units::Systems::UnitAnimationCallbacksSystem);
    AddStep(f, s, &Units::Systems::ShieldUnitViewSystem);
    // Status-effect steps take their own service bundle instead of s, through the
    // BattleStatusEffects overload of AddStep.
    BattleStatusEffects::AddStep(f, statusEffects, &BattleStatusEffects::Systems::StatusEffectUnitViewSystem);
    AddStep(f, s, &Units::Systems::ScaleUnitSystem);
    ProxyFeature::DelHere<Stats::TryStartScale>(f, world);
    // Stats.
    AddStep(f, s, &Stats::Systems::ClearBattleStatsSystem);
    AddStep(f, s, &Stats::Systems::UpdateCurrentStatsSystem);
    // The refresh above has had its turn with these requests; one added further down waits for the
    // next pass.
    ProxyFeature::DelHere<Stats::UpdateCurrentStats>(f, world);
    HitCounters::AddHitCounterFeature(f, s);
    // Battle effects.
    AddStep(f, s, &BattleEffects::Systems::ApplyBasicAttackBattleEffectSystem);
    AddStep(f, s, &BattleEffects::Systems::ApplyDotAttackBattleEffectSystem);
    AddStep(f, s, &BattleEffects::Systems::ApplyChangeStatBattleEffectSystem);
    AddStep(f, s, &BattleEffects::Systems::CancelChangeStatBattleEffectSystem);
    AddStep(f, s, &BattleEffects::Systems::ApplyAddActionsToRosterBattleEffectSystem);
    AddStep(f, s, &BattleEffects::Systems::CancelAddActionsToRosterBattleEffectSystem);
    BattleStatusEffects::AddStep(f, statusEffects, &BattleStatusEffects::Systems::ApplyAddStackToStatusEffectBattleEffectSystem);
    AddStep(f, s, &BattleEffects::Systems::ApplyAddShieldBattleEffectSystem);
    AddStep(f, s, &BattleEffects::Systems::ApplyBasicHealBattleEffectSystem);
    AddStep(f, s, &BattleEffects::Systems::ClearWaitApplyEffectSystem);
    ProxyFeature::Add(f, BattleStatusEffects::BattleStatusEffectFeature(statusEffects));
    Heals::AddHealFeature(f, s, flyViewService);
    // Damage.
    ProxyFeature::DelHere<Damages::WasDamage>(f, world);
    // Old damage and death marks go before this pass makes new ones. Marks made below thus last
    // through the rest of the pass and the early steps of the next, up to here.
    ProxyFeature::DelHere<Damages::WasDied>(f, world);
    AddStep(f, s, &Damages::Systems::ApplyDefenseToDealDamageSystem);
    AddStep(f, s, &Damages::Systems::ApplyDamageMultiplierToDealDamageSystem);
    // Last of the three adjustments, so the shield meets damage already changed by defense and the
    // multiplier.
    AddStep(f, s, &Damages::Systems::ApplyShieldToDealDamageSystem);
    // Emptied just before DodgeSystem decides anew, which leaves this pass's dodges for the two
    // view steps that follow.
    ProxyFeature::DelHere<Damages::WasDodge>(f, world);
    AddStep(f, s, &Damages::Systems::DodgeSystem);
    ProxyFeature::Add(f, std::make_shared<Damages::Systems::DodgeViewSystem>(flyViewService));
    AddStep(f, s, &Damages::Systems::DodgeUnitViewSystem);
    // Old marks go before CritableSystem runs, and that step in turn precedes DamageSystem and the
    // critical check after it.
    ProxyFeature::DelHere<Damages::Critable>(f, world);
    AddStep(f, s, &Damages::Systems::CritableSystem);
    AddStep(f, s, &Damages::Systems::DamageShakeIntensitySystem);
    AddStep(f, s, &Damages::Systems::DamageSystem);
    AddStep(f, s, &Damages::Systems::CheckDamageCritableSystem);
    HitCounters::AddCheckDamageHitCounterSystem(f, s, addHitCounterService);
    AddStep(f, s, &Damages::Systems::DamageShakeEffectSystem);
    ProxyFeature::Add(f, std::make_shared<Damages::Systems::DamageViewSystem>(s, flyViewService));
    AddStep(f, s, &Damages::Systems::HitUnitViewSystem);
    AddStep(f, s, &Damages::Systems::ChangeMaterialColorOnHitSystem);
    ProxyFeature::Add(f, std::make_shared<::Core::UI::HealthBars::Systems::UpdateHealthBarByWasDamageSystem>());
    // Damage requests are destroyed only after the steps that adjust, apply and show them; placed
    // higher, this would leave those steps nothing to read.
    ProxyFeature::MakeDestroy<Damages::DealDamage>(f);
    Damages::AddLifestealFeature(f, s, flyViewService);
    Damages::AddInstantKillFeature(f, s, flyViewService);
    // Lifesteal and instant kill are registered before this, so whatever they change is in place
    // when deaths are handled.
    AddStep(f, s, &Damages::Systems::DieSystem);
    AddStep(f, s, &Damages::Systems::DieUnitViewSystem);
    AddStep(f, s, &Damages::Systems::AddLifeTimeToDieUnitsSystem);
    // The dead lose their bar and their status row in the pass they die.
    ProxyFeature::Add(f, std::make_shared<::Core::UI::HealthBars::Systems::RemoveHealthBarHolderOnDieSystem>());
    // A death ends status effects from two sides: those the dead unit holds, then those it
    // created.
    BattleStatusEffects::AddStep(f, statusEffects, &BattleStatusEffects::Systems::RemoveStatusEffectsOnHolderDieSystem);
    BattleStatusEffects::AddStep(f, statusEffects, &BattleStatusEffects::Systems::RemoveStatusEffectsOnCreatorDieSystem);
    ProxyFeature::Add(f, std::make_shared<::Core::UI::StatusEffects::Systems::RemoveUIStatusEffectsHolderOnDieSystem>());
}

} // namespace Core::AutoBattles
