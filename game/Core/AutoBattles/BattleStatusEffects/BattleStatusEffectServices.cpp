/*
 * Opens and closes unit turns for status effects and wipes statuses when asked. TryAddTick picks
 * the unit whose turn may start, marks it and queues one action for each of its Tick statuses that
 * can still be played. TryEndTick marks units that have used up their prepared entries, and tags
 * their statuses for aging by DecreaseDurationSystem. Both wait until the shared action queues are
 * empty, and both use markers on the previous unit in the sequence to keep turns in order.
 */
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectServices.h"

#include "Common/Ecs/Destroy/DestroyComponents.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

namespace Core::AutoBattles::BattleStatusEffects {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;

namespace {

// Prepared entries do not count here; they belong to single units and are checked through
// HasNoPrepared.
bool AnyQueued(const BattleRounds::BattleRoundActionsProvider& actions) {
    return !actions.MovementActions.Actions.empty() || !actions.StatusEffectActions.Actions.empty() ||
           !actions.ForceActions.Actions.empty();
}

template <class T>
bool Has(const PackedEntityPtr& unit) {
    // The validity test comes first, so a null or dead unit answers false and is never
    // dereferenced.
    return EcsFactory::IsValid(unit) && EcsFactory::Has<T>(unit->Entity);
}

// The unit's prepared entries; null without a prepared holder.
const BattleRounds::BattleActionsSequence* Prepared(const BattleRounds::BattleRoundActionsProvider& actions,
                                                    const PackedEntityPtr& unit) {
    std::shared_ptr<BattleRounds::BattleActionsSequenceHolder> holder;
    if (!actions.TryGetPrepareRoundActions(unit, holder)) return nullptr;
    // The pointer is borrowed: it lasts only while the provider keeps the holder, so use it at
    // once and do not store it.
    return &holder->Sequence;
}

// A unit without a holder counts as empty too. TryEndTick therefore tests Prepared for null
// separately.
bool HasNoPrepared(const BattleRounds::BattleRoundActionsProvider& actions, const PackedEntityPtr& unit) {
    const auto* prepared = Prepared(actions, unit);
    return prepared == nullptr || prepared->Actions.empty();
}

int StackCount(const engine::ecs::PackedEntityWithWorld& status) {
    return EcsFactory::Has<StackDurations>(status) ? static_cast<int>(EcsFactory::Get<StackDurations>(status).Value.size()) : 0;
}

} // namespace

void BattleStatusEffectTickService::TryAddTick() {
    auto& actions = _battleRoundActionsProvider;
    if (AnyQueued(actions)) return;
    auto& world = _sharedDataProvider.World();
    // A unit still has to walk back first.
    if (world.Filter<BattleMovements::IsNearTarget, BattleMovements::ReturnToStartTime>().End().GetEntitiesCount() > 0) return;
    PackedEntityPtr unit;
    PackedEntityPtr previous;
    for (const auto& candidate : _battleRoundProvider.UnitsSequence.Units) {
        const auto* prepared = Prepared(actions, candidate);
        // With A before B, B opens only once A has its tick marker and no entries left. The first
        // unit in the sequence has nobody to wait for.
        const bool turnOpen = previous == nullptr ||
                              (Has<WasBattleStatusEffectTick>(previous) && HasNoPrepared(actions, previous));
        if (prepared != nullptr && !prepared->Actions.empty() && !Has<WasBattleStatusEffectTick>(candidate) && turnOpen) {
            unit = candidate;
            break;
        }
        previous = candidate;
    }
    if (!EcsFactory::IsValid(unit)) return;
    // Marked before the status check, so a unit without statuses also counts as ticked and the
    // next one can open later.
    EcsFactory::GetOrCreate<WasBattleStatusEffectTick>(unit->Entity);
    if (!EcsFactory::Has<StatusEffects>(unit->Entity)) return;
    for (const auto& entry : EcsFactory::Get<StatusEffects>(unit->Entity).Value) {
        if (!EcsFactory::IsValid(entry.Entity)) continue;
        const auto& status = entry.Entity->Entity;
        if (!EcsFactory::Has<BattleStatusEffect>(status)) continue;
        const auto& config = EcsFactory::Get<BattleStatusEffect>(status).Value;
        if (!config || config->ActivationType != BattleStatusActivationType::Tick) continue;
        if (!EcsFactory::Has<BattleActionHolderReference>(status)) continue;
        const auto& holder = EcsFactory::Get<BattleActionHolderReference>(status).Value;
        // The tick is played by the first creator: once it is dead, nobody is left to play it.
        if (!holder || !BattleRounds::ProxyBattleRound::IsAlive(holder->Entity())) continue;
        auto context = std::make_shared<BattleActions::BattleActionContext>();
        if (EcsFactory::Has<StatusEffectHolder>(status)) {
            context->ForceTargets->push_back(EcsFactory::Get<StatusEffectHolder>(status).Value);
        }
        // One action stands for the whole pile: three stacks queue a single setup with multiplier
        // 3.
        context->Multiplier = static_cast<float>(StackCount(status));
        actions.StatusEffectActions.Actions.push_back(
            std::make_shared<BattleActions::BattleActionSetup>(BattleActions::BattleActionSetup{holder, context}));
    }
}

void BattleStatusEffectEndTickService::TryEndTick() {
    auto& actions = _battleRoundActionsProvider;
    if (AnyQueued(actions)) return;
    // Each ended turn may open the next, so the scan restarts from the first unit. With A and B
    // both finished, pass one ends A, pass two ends B and pass three finds nothing. Every repeat
    // needs a newly marked unit, so the loop terminates.
    for (bool ended = true; ended;) {
        ended = false;
        PackedEntityPtr previous;
        for (const auto& unit : _battleRoundProvider.UnitsSequence.Units) {
            const bool turnOpen = previous == nullptr || Has<WasEndBattleStatusEffectTick>(previous);
            // Updated before the checks below, so a skipped unit still counts as the predecessor
            // of the next.
            previous = unit;
            if (!EcsFactory::IsValid(unit) || Prepared(actions, unit) == nullptr || !turnOpen) continue;
            if (Has<WasEndBattleStatusEffectTick>(unit) || Has<Damages::IsDie>(unit) ||
                Has<BattleMovements::IsNearTarget>(unit) || !HasNoPrepared(actions, unit)) {
                continue;
            }
            if (EcsFactory::Has<StatusEffects>(unit->Entity)) {
                for (const auto& entry : EcsFactory::Get<StatusEffects>(unit->Entity).Value) {
                    if (EcsFactory::IsValid(entry.Entity)) EcsFactory::GetOrCreate<EndBattleStatusEffectTick>(entry.Entity->Entity);
                }
            }
            EcsFactory::GetOrCreate<WasEndBattleStatusEffectTick>(unit->Entity);
            ended = true;
            break;
        }
    }
}

void StatusEffectService::RemoveAllStatusEffects() {
    auto& world = _sharedDataProvider.World();
    auto& filter = world.Filter<BattleStatusEffect>().Exc<Common::Ecs::Destroy::Destroy>().End();
    // Works on a copied list, because tagging an entity with Destroy takes it out of the filter
    // being read.
    for (const auto entity : EcsFactory::ToEntityList(filter)) {
        EcsFactory::GetOrCreate<Common::Ecs::Destroy::Destroy>(entity, world);
    }
}

} // namespace Core::AutoBattles::BattleStatusEffects
