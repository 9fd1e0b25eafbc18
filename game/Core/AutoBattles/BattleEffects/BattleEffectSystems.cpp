/*
 * Resolves the tagged effect entities, with one system for each pairing of effect kind and mode.
 * ForEachEffect does the shared work of finding the entities, marking them for destruction and
 * checking creator and targets, while each system supplies the action for one target. Attacks and
 * heals become request entities for other systems, whereas stat layers, rosters and shields are
 * changed directly on the target. The wait flag is lowered without checking for leftover effects,
 * so that system belongs after the others.
 */
#include "Core/AutoBattles/BattleEffects/BattleEffectSystems.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/BattleActions/BattleActionFactory.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectComponents.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Heals/HealComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Stats/StatsService.h"

#include <cmath>
#include <stdexcept>

namespace Core::AutoBattles::BattleEffects::Systems {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;
using engine::ecs::Entity;
using engine::ecs::World;

namespace {

// Each effect entity of the filter: tagged for the destroy pipeline, then act(kind, creator, target,
// multiplier) per valid target; needsCreator skips every target once the creator is gone.
template <class TKind, class TMode, class F>
void ForEachEffect(World& world, bool needsCreator, F&& act) {
    auto& filter = world.Filter<TKind, TMode, Creator, Damages::Targets>().End();
    // The loop walks a list instead of the live filter, because its body adds components and can
    // create request entities.
    for (const Entity entity : EcsFactory::ToEntityList(filter)) {
        // Tagging comes before the checks below, so an effect whose creator or targets are gone is
        // still cleaned up. The filter does not exclude tagged entities, so the destroy step must
        // run before the same system runs again, or the effect would be applied twice.
        EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(entity, world);
        const auto& kind = world.GetPool<TKind>().Get(entity).Value;
        // Creator and targets are copied out of their pools, so they do not depend on pool storage
        // while act adds components.
        const PackedEntityPtr creator = world.GetPool<Creator>().Get(entity).Value;
        const auto targets = world.GetPool<Damages::Targets>().Get(entity).Value;
        // A missing multiplier counts as 1, which leaves scaled values unchanged.
        const float multiplier = world.GetPool<EffectMultiplier>().Has(entity) ? world.GetPool<EffectMultiplier>().Get(entity).Value : 1;
        // Attacks, shields and heals read the creator's stats and cannot go on without it. Stat
        // and roster changes pass false, so they can still be applied or undone after the creator
        // has gone.
        if (needsCreator && !EcsFactory::IsValid(creator)) continue;
        if (!targets) continue;
        for (const auto& target : *targets) {
            if (EcsFactory::IsValid(target)) act(*kind, creator, target, multiplier);
        }
    }
}

// Returns a reference into the pool, so writes reach the unit directly. The unit must already own
// the chosen layer, since none is created here, and a category outside these three throws.
Stats::StatDictionary& Layer(World& world, Entity entity, Stats::StatsCategory category) {
    switch (category) {
    case Stats::StatsCategory::Battle: return world.GetPool<Stats::BattleStats>().Get(entity).Value;
    case Stats::StatsCategory::Session: return world.GetPool<Stats::SessionStats>().Get(entity).Value;
    case Stats::StatsCategory::Meta: return world.GetPool<Stats::MetaStats>().Get(entity).Value;
    default: break;
    }
    throw std::out_of_range("statsCategory");
}

void ChangeStatBy(World& world, const ChangeStat& kind, const PackedEntityPtr& target, float delta) {
    const Entity entity = target->Entity.Id;
    Layer(world, entity, kind.StatsCategory)[kind.StatType] += delta;
    // Only the layer was changed, so the tag asks for the current stats to be worked out again.
    // GetOrCreate lets several changes to one unit share a single tag.
    EcsFactory::GetOrCreate<Stats::UpdateCurrentStats>(entity, world);
}

} // namespace

// Attack comes from the creator, defence from the target, and the damage multiplier from both. The
// effect's own multiplier is ignored here, unlike in the dot attack.
void ApplyBasicAttackBattleEffectSystem(World& world, BattleServices&) {
    ForEachEffect<BasicAttackBattleEffect, ApplyEffect>(
        world, true, [&world](const BasicAttack& kind, const PackedEntityPtr& creator, const PackedEntityPtr& target, float) {
            using Stats::StatsService;
            // The data says whether dodge is ignored while the request takes whether dodge is
            // possible, hence the negation.
            const Entity request = Damages::DamageRequests::DealDamage(
                StatsService::GetFinalAttackWithMultipliers(creator->Entity, kind.ATKMultipliers), creator, target,
                StatsService::GetFinalDamageMultiplierWithAdditionalMultipliers(creator->Entity, target->Entity,
                                                                                kind.DMGMultipliers, kind.DMGReductMultipliers),
                StatsService::GetFinalDefenseWithMultipliers(target->Entity, kind.DEFMultipliers), true, kind.CanLifesteal,
                !kind.IgnoreDodge, kind.Critable, kind.CanInstantKill, kind.DamageTextFormatType, world);
            // Shake settings are attached afterwards to the request entity that DealDamage
            // returned.
            Damages::DamageRequests::AddShakeIntensity(request, kind.ShakeIntensityType, kind.CritShakeIntensityType, world);
        });
}

// The effect multiplier scales the attack before defence is considered: a final attack of 40 with
// a multiplier of 3 enters the request as 120. Lifesteal, dodge, critical hits and instant kills
// are switched off, and no shake is added.
void ApplyDotAttackBattleEffectSystem(World& world, BattleServices&) {
    ForEachEffect<DotAttackBattleEffect, ApplyEffect>(
        world, true,
        [&world](const DotAttack& kind, const PackedEntityPtr& creator, const PackedEntityPtr& target, float multiplier) {
            using Stats::StatsService;
            (void)Damages::DamageRequests::DealDamage(
                StatsService::GetFinalAttackWithMultipliers(creator->Entity, kind.ATKMultipliers) * multiplier, creator,
                target,
                StatsService::GetFinalDamageMultiplierWithAdditionalMultipliers(creator->Entity, target->Entity,
                                                                                kind.DMGMultipliers, kind.DMGReductMultipliers),
                StatsService::GetFinalDefenseWithMultipliers(target->Entity, kind.DEFMultipliers), false, false, false,
                false, false, kind.DamageTextFormatType, world);
        });
}

void ApplyChangeStatBattleEffectSystem(World& world, BattleServices&) {
    ForEachEffect<ChangeStatBattleEffect, ApplyEffect>(
        world, false, [&world](const ChangeStat& kind, const PackedEntityPtr&, const PackedEntityPtr& target, float multiplier) {
            ChangeStatBy(world, kind, target, multiplier * kind.AddValue);
        });
}

// Mirrors the apply system by adding the negated amount to the same layer and stat. With a
// multiplier of 3 and a value of 10, applying adds 30 and cancelling adds -30.
void CancelChangeStatBattleEffectSystem(World& world, BattleServices&) {
    ForEachEffect<ChangeStatBattleEffect, CancelEffect>(
        world, false, [&world](const ChangeStat& kind, const PackedEntityPtr&, const PackedEntityPtr& target, float multiplier) {
            ChangeStatBy(world, kind, target, -multiplier * kind.AddValue);
        });
}

void ApplyAddActionsToRosterBattleEffectSystem(World& world, BattleServices& services) {
    ForEachEffect<AddActionsToRosterBattleEffect, ApplyEffect>(
        world, false, [&world, &services](const AddActionsToRoster& kind, const PackedEntityPtr&, const PackedEntityPtr& target, float) {
            // A unit without a roster gets one here. Each target receives its own holders, and
            // applying the same effect twice adds the entries twice.
            auto& roster = EcsFactory::GetOrCreate<BattleActions::BattleActions>(target->Entity.Id, world).Value;
            for (const auto& data : kind.Actions) {
                if (data) roster.push_back(BattleActions::CreateHolder(data, target, services.Actions));
            }
        });
}

void CancelAddActionsToRosterBattleEffectSystem(World& world, BattleServices&) {
    ForEachEffect<AddActionsToRosterBattleEffect, CancelEffect>(
        world, false, [&world](const AddActionsToRoster& kind, const PackedEntityPtr&, const PackedEntityPtr& target, float) {
            // This return leaves only the current target, and ForEachEffect carries on with the
            // next one.
            if (!world.GetPool<BattleActions::BattleActions>().Has(target->Entity.Id)) return;
            auto& roster = world.GetPool<BattleActions::BattleActions>().Get(target->Entity.Id).Value;
            for (const auto& data : kind.Actions) {
                // Applying created new holders, so entries are recognised by the data they were
                // built from. One entry goes per listed action, the earliest first: a roster of A,
                // B, A with A cancelled becomes B, A.
                const auto it = std::find_if(roster.begin(), roster.end(),
                                             [&data](const auto& holder) { return holder->Data() == data; });
                // An entry that is already gone is passed over, as erasing the end iterator is not
                // allowed.
                if (it != roster.end()) roster.erase(it);
            }
        });
}

void ApplyAddShieldBattleEffectSystem(World& world, BattleServices&) {
    ForEachEffect<AddShieldBattleEffect, ApplyEffect>(
        world, true, [&world](const AddShield& kind, const PackedEntityPtr& creator, const PackedEntityPtr& target, float) {
            // The size of the shield depends on the creator's maximum hit points, not the
            // target's. Without FinalHp the amount is 0, though the target still gets a Shield
            // component.
            const float maxHp = EcsFactory::Has<Stats::FinalHp>(creator->Entity) ? EcsFactory::Get<Stats::FinalHp>(creator->Entity).Value : 0;
            // Rounds up and adds to any shield already there: 250 hit points at 0.15 give 37.5, so
            // the shield grows by 38.
            EcsFactory::GetOrCreate<Stats::Shield>(target->Entity.Id, world).Value += std::ceil(maxHp * kind.FromMaxHpPercent);
        });
}

void ApplyBasicHealBattleEffectSystem(World& world, BattleServices&) {
    ForEachEffect<BasicHealBattleEffect, ApplyEffect>(
        world, true, [&world](const BasicHeal& kind, const PackedEntityPtr& creator, const PackedEntityPtr& target, float) {
            const float maxHp = EcsFactory::Has<Stats::FinalHp>(creator->Entity) ? EcsFactory::Get<Stats::FinalHp>(creator->Entity).Value : 0;
            // Stands in for a creator without CurrentStats. It has to be a named local because
            // stats below may refer to it.
            const Stats::CurrentStats none;
            const auto& stats = EcsFactory::Has<Stats::CurrentStats>(creator->Entity)
                                    ? EcsFactory::Get<Stats::CurrentStats>(creator->Entity)
                                    : none;
            // Rounding comes last, after the heal multipliers, so fractions are not lost early. If
            // these leave 50.5 as it is, the request asks for 51.
            const float amount = std::ceil(
                Stats::StatsService::IncreaseValueByAdditionalMultipliers(maxHp * kind.FromMaxHpPercent, stats, kind.HealMultipliers));
            (void)Heals::HealRequests::AddHeal(world, amount, target);
        });
}

void ClearWaitApplyEffectSystem(World&, BattleServices& services) { services.Provider.IsWaitApplyEffect = false; }

} // namespace Core::AutoBattles::BattleEffects::Systems
