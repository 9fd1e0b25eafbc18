/*
 * Turns stack requests into status entities and carries each stack from gain to expiry. A battle
 * effect finds or creates the target's status and files a request; the feature's steps then add
 * the stacks, apply their effects, age them, cancel what expired and drop empty statuses. The
 * steps talk only through components: ApplyOnAddStacks and WasRemovedStacks hold the counts of one
 * pass and are cleared by the last step that reads them. Separate systems handle dead holders and
 * creators, and switch the unit overlays.
 */
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectSystems.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectComponents.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectFactory.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Core/UI/FlyTexts/UIFlyViewService.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Core::AutoBattles::BattleStatusEffects {

using BattleEffects::Creator;
using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;
using Common::Ecs::Destroy::Destroy;
using engine::ecs::Entity;
using engine::ecs::World;

// The world is fetched on every run and not cached, so a step must keep no state of its own
// between runs.
void StatusEffectStepSystem::Run(engine::ecs::Systems&) { _run(_services.Shared.World(), _services); }

void AddStep(Common::Ecs::Features::Feature& feature, StatusEffectSystemServices& services, StatusEffectStep run) {
    feature.GetSystems().push_back(std::make_shared<StatusEffectStepSystem>(services, run));
}

// The order matters. Gains must be counted before they are applied, and aging must write
// WasRemovedStacks before the cancel step reads it. TryRemoveBattleStatusEffectSystem clears that
// count, so it has to stay behind the cancel step.
BattleStatusEffectFeature::BattleStatusEffectFeature(StatusEffectSystemServices& services) {
    AddStep(*this, services, &Systems::AddStacksToBattleStatusEffectSystem);
    AddStep(*this, services, &Systems::ApplyOnAddBattleStatusEffectSystem);
    AddStep(*this, services, &Systems::DecreaseDurationSystem);
    AddStep(*this, services, &Systems::CancelOnAddBattleStatusEffectSystem);
    AddStep(*this, services, &Systems::TryRemoveBattleStatusEffectSystem);
    AddStep(*this, services, &Systems::RemoveStatusEffectFromHolderSystem);
}

namespace Systems {

namespace {

// The sum of the unit's current values of the types, each truncated toward zero, floored at 0.
int TruncatedSum(int base, const std::vector<Stats::StatType>& types, const Stats::CurrentStats* stats) {
    // Truncation is per stat, not on the sum: base 1 with stats 2.9 and 1.9 gives 1 + 2 + 1 = 4.
    // Without stats only the base remains.
    int total = base;
    if (stats != nullptr) {
        for (const auto type : types) total += static_cast<int>(stats->Value[type]);
    }
    return std::max(total, 0);
}

// A borrowed pointer, null when the status has no config; the component keeps ownership.
const BattleStatusEffectConfig* ConfigOf(World& world, Entity status) {
    return world.GetPool<BattleStatusEffect>().Get(status).Value.get();
}

// Null answers false, so callers may dereference the config once this returns true.
bool IsAdd(const BattleStatusEffectConfig* config) {
    return config != nullptr && config->ActivationType == BattleStatusActivationType::Add;
}

// Drops the holder's map entry under the status's config id. The status must still have its
// StatusEffectHolder component. A missing holder is replaced by an empty handle for the check, and
// an id that is already gone changes nothing.
void ForgetInHolder(World& world, Entity status) {
    const auto& holder = world.GetPool<StatusEffectHolder>().Get(status).Value;
    const auto* config = ConfigOf(world, status);
    if (config == nullptr || !EcsFactory::Has<StatusEffects>(holder ? holder->Entity : engine::ecs::PackedEntityWithWorld{})) return;
    (void)EcsFactory::Get<StatusEffects>(holder->Entity).Value.Remove(config->Id);
}

} // namespace

void ApplyAddStackToStatusEffectBattleEffectSystem(World& world, StatusEffectSystemServices& services) {
    using namespace BattleEffects;
    auto& filter = world.Filter<AddStackToStatusEffectBattleEffect, ApplyEffect, Creator, Damages::Targets>().End();
    for (const Entity entity : EcsFactory::ToEntityList(filter)) {
        // Tagged before any check, so an effect that is skipped below is still used up and does
        // not run again.
        EcsFactory::GetOrCreate<Destroy>(entity, world);
        const auto& kind = *world.GetPool<AddStackToStatusEffectBattleEffect>().Get(entity).Value;
        const PackedEntityPtr creator = world.GetPool<Creator>().Get(entity).Value;
        const auto targets = world.GetPool<Damages::Targets>().Get(entity).Value;
        // The stacks come from the creator's stats: without the creator there is nothing to read.
        if (!EcsFactory::IsValid(creator) || !targets || !kind.Config) continue;
        const auto* stats = EcsFactory::Has<Stats::CurrentStats>(creator->Entity)
                                ? &EcsFactory::Get<Stats::CurrentStats>(creator->Entity)
                                : nullptr;
        // Both numbers are worked out once per effect, so every target gets the same stacks and
        // duration. A count of 1 plus a stat of 2.7 gives 3 stacks.
        const int stacks = TruncatedSum(kind.AddStackCount, kind.AddStackStats, stats);
        const int duration = TruncatedSum(kind.StackDuration, kind.StackDurationStats, stats);
        for (const auto& target : *targets) {
            if (!EcsFactory::IsValid(target) || !EcsFactory::Has<StatusEffects>(target->Entity)) continue;
            auto& map = EcsFactory::Get<StatusEffects>(target->Entity).Value;
            PackedEntityPtr status;
            // An entry whose entity is no longer valid is treated as missing; Set then replaces it
            // in its old slot, which keeps the display order.
            if (const auto* found = map.Find(kind.Config->Id); found != nullptr && EcsFactory::IsValid(*found)) {
                status = *found;
            } else {
                const Entity made = services.StatusEffects.CreateBattleStatusEffect(creator, kind.Config.Get(), world);
                // The apply, cancel and remove steps all filter on the holder, so a status without
                // it would be passed over by them.
                world.GetPool<StatusEffectHolder>().Add(made).Value = target;
                status = EcsFactory::GetPackedEntity(made, world);
                map.Set(kind.Config->Id, status);
            }
            // The latest creator takes over the whole status, older stacks included. Its effects
            // are applied and cancelled in that unit's name, and the status goes when that unit
            // dies.
            EcsFactory::GetOrCreate<Creator>(status->Entity).Value = creator;
            (void)BattleStatusEffectRequests::AddStacksToBattleStatusEffectRequest(status, stacks, duration, world);
            if (kind.FlyText.empty() || !EcsFactory::Has<Units::MonoUnitHolder>(target->Entity)) continue;
            const auto* view = EcsFactory::Get<Units::MonoUnitHolder>(target->Entity).Value.Get();
            if (const auto* dummy = view != nullptr ? view->FlyTextDummy.Get() : nullptr) {
                services.FlyTexts.ShowFlyText(dummy->GetPosition(), kind.FlyText);
            }
        }
    }
}

void AddStacksToBattleStatusEffectSystem(World& world, StatusEffectSystemServices&) {
    auto& requests = world.GetPool<AddStacksToBattleStatusEffectRequest>();
    auto& filter = world.Filter<AddStacksToBattleStatusEffectRequest>().End();
    for (const Entity request : EcsFactory::ToEntityList(filter)) {
        // Copied because the request entity is deleted on the next line. Deleting first also
        // consumes requests whose status is no longer valid.
        const auto value = requests.Get(request);
        world.DelEntity(request);
        if (!EcsFactory::IsValid(value.Entity)) continue;
        const Entity status = value.Entity->Entity.Id;
        auto& durations = EcsFactory::GetOrCreate<StackDurations>(status, world).Value;
        // The gain is measured after trimming, not taken from AddCount. With 2 stacks, 3 added and
        // a trim down to 4, the gain is 2, so effects are applied for two stacks only.
        const auto before = static_cast<int>(durations.size());
        for (int i = 0; i < value.AddCount; ++i) durations.push_back(value.Duration);
        const auto* config = ConfigOf(world, status);
        TrimStackDurations(durations, config != nullptr ? config->MaxStackCount : 0);
        const int gained = static_cast<int>(durations.size()) - before;
        // Added up, as several requests may reach the same status in one pass. Without a gain
        // there is no component and nothing is applied.
        if (gained > 0) EcsFactory::GetOrCreate<ApplyOnAddStacks>(status, world).Value += gained;
    }
}

void ApplyOnAddBattleStatusEffectSystem(World& world, StatusEffectSystemServices& services) {
    auto& filter = world.Filter<ApplyOnAddStacks, StatusEffectHolder, Creator>().End();
    for (const Entity status : EcsFactory::ToEntityList(filter)) {
        const auto* config = ConfigOf(world, status);
        if (!IsAdd(config)) continue;
        // The multiplier is the number of stacks just gained, not the total, since earlier stacks
        // were applied when they arrived.
        services.Effects.ApplyEffects(config->Effects, world.GetPool<Creator>().Get(status).Value,
                                      world.GetPool<StatusEffectHolder>().Get(status).Value,
                                      static_cast<float>(world.GetPool<ApplyOnAddStacks>().Get(status).Value));
    }
    // Cleared for every status, including Tick ones skipped above; a count left behind would be
    // applied again on the next run.
    auto& gained = world.GetPool<ApplyOnAddStacks>();
    for (const Entity status : EcsFactory::ToEntityList(world.Filter<ApplyOnAddStacks>().End())) gained.Del(status);
}

void DecreaseDurationSystem(World& world, StatusEffectSystemServices&) {
    auto& filter = world.Filter<StackDurations, EndBattleStatusEffectTick>().End();
    for (const Entity status : EcsFactory::ToEntityList(filter)) {
        auto& durations = world.GetPool<StackDurations>().Get(status).Value;
        int removed = 0;
        // Walks backwards so that erasing does not shift stacks still to be visited; the signed
        // index lets the loop stop below zero. Durations 1, 3, 2 become 2, 1 with one removed.
        for (auto i = static_cast<long>(durations.size()) - 1; i >= 0; --i) {
            auto& left = durations[static_cast<std::size_t>(i)];
            left -= 1;
            if (left > 0) continue;
            durations.erase(durations.begin() + i);
            ++removed;
        }
        if (removed > 0) EcsFactory::GetOrCreate<WasRemovedStacks>(status, world).Value += removed;
    }
    // Removes the marker from statuses without durations as well, so one ended turn ages a stack
    // exactly once.
    auto& ticks = world.GetPool<EndBattleStatusEffectTick>();
    for (const Entity status : EcsFactory::ToEntityList(world.Filter<EndBattleStatusEffectTick>().End())) ticks.Del(status);
}

// Mirrors the apply step for expired stacks: if 2 of 5 ran out, the effects are cancelled with
// multiplier 2 and the other 3 stay in force. The count is left in place for the next step.
void CancelOnAddBattleStatusEffectSystem(World& world, StatusEffectSystemServices& services) {
    auto& filter = world.Filter<WasRemovedStacks, StatusEffectHolder, Creator>().End();
    for (const Entity status : EcsFactory::ToEntityList(filter)) {
        const auto* config = ConfigOf(world, status);
        if (!IsAdd(config)) continue;
        services.Effects.CancelEffects(config->Effects, world.GetPool<Creator>().Get(status).Value,
                                       world.GetPool<StatusEffectHolder>().Get(status).Value,
                                       static_cast<float>(world.GetPool<WasRemovedStacks>().Get(status).Value));
    }
}

void TryRemoveBattleStatusEffectSystem(World& world, StatusEffectSystemServices&) {
    // Only statuses that lost stacks in this pass are considered, so one that is empty for another
    // reason is not removed here.
    auto& filter = world.Filter<StackDurations, WasRemovedStacks, StatusEffectHolder>().Exc<Destroy>().End();
    for (const Entity status : EcsFactory::ToEntityList(filter)) {
        if (!world.GetPool<StackDurations>().Get(status).Value.empty()) continue;
        EcsFactory::GetOrCreate<Destroy>(status, world);
        ForgetInHolder(world, status);
    }
    auto& removed = world.GetPool<WasRemovedStacks>();
    for (const Entity status : EcsFactory::ToEntityList(world.Filter<WasRemovedStacks>().End())) removed.Del(status);
}

// Catches statuses tagged Destroy by code that leaves the holder's map alone, such as
// RemoveAllStatusEffects and RemoveStatusEffectsOnHolderDieSystem.
void RemoveStatusEffectFromHolderSystem(World& world, StatusEffectSystemServices&) {
    for (const Entity status : EcsFactory::ToEntityList(world.Filter<BattleStatusEffect, Destroy, StatusEffectHolder>().End())) {
        ForgetInHolder(world, status);
    }
}

void RemoveStatusEffectsOnHolderDieSystem(World& world, StatusEffectSystemServices&) {
    for (const Entity unit : world.Filter<StatusEffects, Damages::IsDie>().End()) {
        // Only tags the statuses. Removing entries here would change the map while it is being
        // walked.
        for (const auto& entry : world.GetPool<StatusEffects>().Get(unit).Value) {
            if (EcsFactory::IsValid(entry.Entity)) EcsFactory::GetOrCreate<Destroy>(entry.Entity->Entity);
        }
    }
}

void RemoveStatusEffectsOnCreatorDieSystem(World& world, StatusEffectSystemServices& services) {
    // Skips the scan unless some entity carries IsDie. Statuses whose creator is no longer valid
    // are therefore also picked up only in such a pass.
    if (world.Filter<Damages::IsDie>().End().GetEntitiesCount() == 0) return;
    auto& filter = world.Filter<StatusEffectHolder, Creator, StackDurations>().Exc<Destroy>().End();
    for (const Entity status : EcsFactory::ToEntityList(filter)) {
        const auto& creator = world.GetPool<Creator>().Get(status).Value;
        // A creator that no longer exists counts as dead.
        if (EcsFactory::IsValid(creator) && !EcsFactory::Has<Damages::IsDie>(creator->Entity)) continue;
        EcsFactory::GetOrCreate<Destroy>(status, world);
        ForgetInHolder(world, status);
        auto& durations = world.GetPool<StackDurations>().Get(status).Value;
        if (const auto* config = ConfigOf(world, status); IsAdd(config)) {
            // All remaining stacks are cancelled at once, so the size must be read before the list
            // is cleared.
            services.Effects.CancelEffects(config->Effects, creator, world.GetPool<StatusEffectHolder>().Get(status).Value,
                                           static_cast<float>(durations.size()));
        }
        // With no stacks left, a later aging pass finds nothing to expire and cannot cancel the
        // same effects twice.
        durations.clear();
    }
}

void StatusEffectUnitViewSystem(World& world, StatusEffectSystemServices&) {
    auto& views = world.GetPool<Units::MonoUnitHolder>();
    auto& maps = world.GetPool<StatusEffects>();
    for (const Entity unit : world.Filter<Units::Unit, Units::MonoUnitHolder, StatusEffects>().End()) {
        auto* view = views.Get(unit).Value.Get();
        if (view == nullptr) continue;
        const auto& map = maps.Get(unit).Value;
        for (const auto& overlay : view->StatusEffectViews) {
            auto* object = overlay.View.Get();
            if (object == nullptr) continue;
            // An overlay without a config is kept switched off.
            const bool has = overlay.Config != nullptr && map.Contains(overlay.Config->Id);
            // SetActive is called only on a change, not on every run.
            if (object->IsActiveSelf() != has) object->SetActive(has);
        }
    }
}

} // namespace Systems

} // namespace Core::AutoBattles::BattleStatusEffects
