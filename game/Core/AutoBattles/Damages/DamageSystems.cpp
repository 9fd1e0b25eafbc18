/*
 * Turns damage requests, which are entities of their own, into lost hit points and deaths. The
 * amount sits in Stats::Damage on the request and is rewritten in place by the defence,
 * multiplier, shield and critical steps, while tags such as WasDodge, Critable and WasDamage tell
 * later steps what happened to the hit. The steps hand results to each other through these
 * components, so order matters: DodgeSystem has to come before CritableSystem and DamageSystem,
 * which leave out dodged requests, and DamageSystem before DieSystem and
 * CheckDamageCritableSystem, which select on the WasDamage it adds.
 */
#include "Core/AutoBattles/Damages/DamageSystems.h"

#include "Common/Ecs/Commons/CommonComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include "engine/core/Random.h"

#include <algorithm>

namespace Core::AutoBattles::Damages {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;
using engine::ecs::Entity;
using engine::ecs::World;

// Each flag becomes a tag component, and the step for that flag filters on the tag, so a request
// without it is passed over there. Dealer and target are stored unchecked; the steps that reach
// through them test them first.
Entity DamageRequests::DealDamage(float damageValue, const PackedEntityPtr& damageDealerEntity,
                                  const PackedEntityPtr& targetEntity, float damageMultiplierValue, float defenseValue,
                                  bool updateHitCounter, bool tryLifesteal, bool tryDodge, bool canCritable,
                                  bool canInstantKill, DamageTextFormatType damageTextFormatType, World& world) {
    Entity entity = 0;
    // The namespace is needed: inside this method the plain name DealDamage means the method, not
    // the tag.
    EcsFactory::AddNew<Damages::DealDamage>(world, entity);
    world.GetPool<Stats::Damage>().Add(entity).Value = damageValue;
    world.GetPool<Stats::DamageMultiplier>().Add(entity).Value = damageMultiplierValue;
    world.GetPool<Stats::FinalDefense>().Add(entity).Value = defenseValue;
    world.GetPool<DamageDealer>().Add(entity).Value = damageDealerEntity;
    world.GetPool<Target>().Add(entity).Value = targetEntity;
    if (updateHitCounter) world.GetPool<UpdateHitCounter>().Add(entity);
    if (tryLifesteal) world.GetPool<TryLifesteal>().Add(entity);
    if (tryDodge) world.GetPool<TryDodge>().Add(entity);
    if (canCritable) world.GetPool<TryCritable>().Add(entity);
    if (canInstantKill) world.GetPool<TryInstantKill>().Add(entity);
    world.GetPool<DamageTextFormat>().Add(entity).Value = damageTextFormatType;
    return entity;
}

void DamageRequests::AddShakeIntensity(Entity requestEntity, Shakes::ShakeIntensityType shakeIntensityType,
                                       Shakes::ShakeIntensityType critShakeIntensityType, World& world) {
    // One known strength is enough to go on, so a request can shake on critical hits alone.
    if (shakeIntensityType == Shakes::ShakeIntensityType::Unknown && critShakeIntensityType == Shakes::ShakeIntensityType::Unknown) {
        return;
    }
    // A second call for the same request overwrites both strengths.
    auto& shake = EcsFactory::GetOrCreate<DamageShakeIntensity>(requestEntity, world);
    shake.Value = shakeIntensityType;
    shake.CritValue = critShakeIntensityType;
}

namespace Systems {

namespace {

// Gives nullptr for a null entity or one without CurrentStats, so callers test the result before
// reading a stat. The pointer leads into the component itself and is meant for use at once, not
// for keeping.
const Stats::StatDictionary* StatsOf(const PackedEntityPtr& entity) {
    // A null pointer is replaced by an empty packed entity, as it can't be dereferenced; Has must
    // be false for that one, since the next line dereferences the pointer.
    if (!EcsFactory::Has<Stats::CurrentStats>(entity ? entity->Entity : engine::ecs::PackedEntityWithWorld{})) return nullptr;
    return &EcsFactory::Get<Stats::CurrentStats>(entity->Entity).Value;
}

} // namespace

// A chance of 1 or more succeeds on every draw and a negative one on none; 0.25 succeeds on about
// a quarter of them.
bool ChanceSucceeds(float chance) { return engine::core::Random::Range(0.0F, 1.0F) <= chance; }

void ApplyDefenseToDealDamageSystem(World& world, BattleServices&) {
    auto& damages = world.GetPool<Stats::Damage>();
    auto& defenses = world.GetPool<Stats::FinalDefense>();
    for (const Entity entity : world.Filter<DealDamage, Stats::Damage, Stats::FinalDefense>().End()) {
        auto& damage = damages.Get(entity).Value;
        // Defence is subtracted flat: 30 damage against 12 leaves 18, and against 40 it leaves 0
        // instead of a negative amount that would add hit points.
        damage = std::max(0.0F, damage - defenses.Get(entity).Value);
    }
}

void ApplyDamageMultiplierToDealDamageSystem(World& world, BattleServices&) {
    auto& damages = world.GetPool<Stats::Damage>();
    auto& multipliers = world.GetPool<Stats::DamageMultiplier>();
    for (const Entity entity : world.Filter<DealDamage, Stats::Damage, Stats::DamageMultiplier, Target>().End()) {
        auto& damage = damages.Get(entity).Value;
        // A reduction above 1 makes the factor negative; a hit must not heal or grow a shield.
        damage = std::max(0.0F, damage * multipliers.Get(entity).Value);
    }
}

// The shield takes what it can and the rest stays on the request: 50 damage on a shield of 30
// leaves 20 damage and no shield, 20 damage leaves none and a shield of 10. The shield is changed
// in place, so a second request on the same target meets only what the first one left.
void ApplyShieldToDealDamageSystem(World& world, BattleServices&) {
    auto& damages = world.GetPool<Stats::Damage>();
    auto& targets = world.GetPool<Target>();
    for (const Entity entity : world.Filter<DealDamage, Stats::Damage, Target>().End()) {
        const auto& target = targets.Get(entity).Value;
        if (!EcsFactory::Has<Stats::Shield>(target ? target->Entity : engine::ecs::PackedEntityWithWorld{})) continue;
        auto& shield = EcsFactory::Get<Stats::Shield>(target->Entity).Value;
        auto& damage = damages.Get(entity).Value;
        const float absorbed = std::min(damage, shield);
        damage -= absorbed;
        shield -= absorbed;
    }
}

// Rolls the target's DodgeChance separately for each request that allows a dodge.
void DodgeSystem(World& world, BattleServices&) {
    auto& targets = world.GetPool<Target>();
    auto& dodges = world.GetPool<WasDodge>();
    for (const Entity entity : EcsFactory::ToEntityList(world.Filter<DealDamage, TryDodge, Target>().End())) {
        const auto& target = targets.Get(entity).Value;
        if (!EcsFactory::IsValid(target)) continue;
        const auto* stats = StatsOf(target);
        if (stats == nullptr || !ChanceSucceeds((*stats)[Stats::StatType::DodgeChance])) continue;
        // The tag on the request keeps that hit from landing; the one on the target is for the
        // views. Another request on the same unit can still land in this pass. The target may
        // already carry the tag from an earlier request, hence the check.
        if (!dodges.Has(entity)) dodges.Add(entity);
        if (!dodges.Has(target->Entity.Id)) dodges.Add(target->Entity.Id);
    }
}

void DodgeUnitViewSystem(World& world, BattleServices& services) {
    const auto config = services.Config();
    auto& characters = world.GetPool<Units::Character>();
    // Requests carry WasDodge too, but have no MonoUnitHolder, so only units match.
    for (const Entity entity : world.Filter<Units::MonoUnitHolder, WasDodge>().End()) {
        auto* view = world.GetPool<Units::MonoUnitHolder>().Get(entity).Value.Get();
        if (view == nullptr) continue;
        glm::vec3 direction = view->GetTransform().Right();
        // Units with Character step to their own left, the others to their own right.
        if (characters.Has(entity)) direction = -direction;
        view->PlayDodgeAnimation(direction * config->DodgeMoveDistance, config->DodgeAnimationDuration);
    }
}

// Uses the dealer's stats, not the target's. With CritATKMult at 0.5 a hit of 100 becomes 150, as
// the bonus is added to the full hit.
void CritableSystem(World& world, BattleServices&) {
    auto& dealers = world.GetPool<DamageDealer>();
    auto& damages = world.GetPool<Stats::Damage>();
    auto& crits = world.GetPool<Critable>();
    auto& formats = world.GetPool<DamageTextFormat>();
    for (const Entity entity :
         EcsFactory::ToEntityList(world.Filter<DealDamage, TryCritable, DamageDealer, Stats::Damage>().Exc<WasDodge>().End())) {
        const auto& dealer = dealers.Get(entity).Value;
        if (!EcsFactory::IsValid(dealer)) continue;
        const auto* stats = StatsOf(dealer);
        if (stats == nullptr || !ChanceSucceeds((*stats)[Stats::StatType::CritChance])) continue;
        crits.Add(entity);
        auto& damage = damages.Get(entity).Value;
        // A critical multiplier below -1 must not turn the hit into a heal either.
        damage = std::max(0.0F, damage * (1 + (*stats)[Stats::StatType::CritATKMult]));
        // Replaces the format the request was made with, so the number shows as critical.
        EcsFactory::GetOrCreate<DamageTextFormat>(entity, world);
        formats.Get(entity).Value = DamageTextFormatType::Critical;
    }
}

void DamageSystem(World& world, BattleServices&) {
    auto& damages = world.GetPool<Stats::Damage>();
    auto& targets = world.GetPool<Target>();
    auto& wasDamages = world.GetPool<WasDamage>();
    for (const Entity entity : EcsFactory::ToEntityList(
             world.Filter<DealDamage, Stats::Damage, Target, DamageDealer>().Exc<WasDodge>().End())) {
        const auto& target = targets.Get(entity).Value;
        // Requests are made for valid targets in this very pass; a unit gone since then takes nothing.
        if (!EcsFactory::Has<Stats::CurrentHp>(target ? target->Entity : engine::ecs::PackedEntityWithWorld{})) continue;
        auto& hp = EcsFactory::Get<Stats::CurrentHp>(target->Entity).Value;
        // Hit points stop at 0, but the request keeps its full amount: 25 damage on 10 hit points
        // leaves 0, and later steps still read 25.
        hp = std::max(0.0F, hp - damages.Get(entity).Value);
        // The unit's mark drives DieSystem and the hit views, the request's mark tells later steps
        // that this hit landed. Several requests may share a target, so its mark is added once.
        if (!wasDamages.Has(target->Entity.Id)) wasDamages.Add(target->Entity.Id);
        if (!wasDamages.Has(entity)) wasDamages.Add(entity);
    }
}

void CheckDamageCritableSystem(World& world, BattleServices& services) {
    auto& dealers = world.GetPool<DamageDealer>();
    auto* action = services.CurrentAction.CurrentAction();
    for (const Entity entity : world.Filter<DealDamage, WasDamage, Critable, DamageDealer>().End()) {
        const auto& dealer = dealers.Get(entity).Value;
        // Only criticals by the unit whose action is running count; with no action there is
        // nothing to tag. Each such request adds its own tag, so two critical hits push two.
        if (!EcsFactory::IsValid(dealer) || action == nullptr || action->Entity() != dealer) continue;
        services.CurrentAction.CurrentTags().push_back(BattleActions::BattleActionTag::Critical);
    }
}

void DieSystem(World& world, BattleServices&) {
    auto& hps = world.GetPool<Stats::CurrentHp>();
    // WasDamage is also on requests, but these have no CurrentHp and drop out. Leaving out IsDie
    // lets a dead unit that is hit again keep its one death.
    for (const Entity entity : EcsFactory::ToEntityList(world.Filter<WasDamage, Stats::CurrentHp>().Exc<IsDie>().End())) {
        if (hps.Get(entity).Value > 0) continue;
        world.GetPool<IsDie>().Add(entity);
        world.GetPool<WasDied>().Add(entity);
    }
}

void AddLifeTimeToDieUnitsSystem(World& world, BattleServices& services) {
    const float dieTime = services.Config()->DieTime;
    // Units that already have a LifeTime are left out, so the time is set once and not restarted
    // in later passes.
    for (const Entity entity :
         EcsFactory::ToEntityList(world.Filter<Units::Unit, IsDie>().Exc<Common::Ecs::Commons::LifeTime>().End())) {
        world.GetPool<Common::Ecs::Commons::LifeTime>().Add(entity).Value = dieTime;
    }
}

} // namespace Systems

} // namespace Core::AutoBattles::Damages
