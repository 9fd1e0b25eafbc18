/*
 * Chooses, starts, updates and prunes the queued actions of a battle round, and queues the
 * reactions that follow an action. A setup stays in its queue while it is selected; starting it
 * creates the action, hands it to CurrentBattleActionProvider, records which queue it came from
 * and only then removes it. UpdateAction plays whatever that provider holds. EndActionTrigger
 * reads the recorded origin, so it has to run before another action starts, and it feeds the
 * forced queue that the next selection looks at.
 */
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/UI/FlyTexts/UIFlyViewService.h"

#include "Common/Configs/DebugConfig.h"
#include "Common/Configs/GameSettings.h"
#include "Common/Debugs/ProxyDebug.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"
#include "Infrastructure/AssetProvider.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <limits>

namespace Core::AutoBattles::BattleRounds {

using BattleActions::BattleActionSetupPtr;
using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;

// The validity test must come first, since the IsDie lookup dereferences the pointer. A unit
// marked IsDie counts as dead even while its entity still exists.
bool ProxyBattleRound::IsAlive(const PackedEntityPtr& entity) {
    return EcsFactory::IsValid(entity) && !EcsFactory::Has<Damages::IsDie>(entity->Entity);
}

// The condition is evaluated only when the holder lists this trigger. StartCondition is not looked
// at here; RemoveActions tests it later, so an entry accepted now can still be dropped before it
// starts.
bool ProxyBattleRound::CanAddBattleAction(const BattleActions::BattleActionHolder& holder,
                                          BattleEffects::BattleTriggerType triggerType,
                                          const Conditions::CheckConditionData& data,
                                          Conditions::IConditionService& conditionService) {
    const auto& triggers = holder.Data()->Triggers;
    if (std::find(triggers.begin(), triggers.end(), triggerType) == triggers.end()) return false;
    return conditionService.CheckCondition(holder.Data()->Condition.get(), &data);
}

// False for an empty list. One living target is enough: with two dead and one alive the answer is
// true, and EndActionTrigger then passes on the whole list, dead units included.
bool ProxyBattleRound::HasAliveTarget(const std::vector<PackedEntityPtr>& targets) {
    return std::any_of(targets.begin(), targets.end(), [](const auto& target) { return IsAlive(target); });
}

// Only looks, never removes: calling it twice without a start in between gives the same entry.
// Walks and status ticks are taken from the front regardless of priority, and priority counts only
// within the forced queue or within one unit's prepared entries.
bool SelectBattleActionService::TrySelectBattleActionSetup(BattleActionSetupPtr& setup) const {
    auto& actions = _battleRoundActionsProvider;
    if (!actions.MovementActions.Actions.empty()) {
        setup = actions.MovementActions.Actions.front();
        return true;
    }
    if (!actions.StatusEffectActions.Actions.empty()) {
        setup = actions.StatusEffectActions.Actions.front();
        return true;
    }
    if (!actions.ForceActions.Actions.empty()) {
        setup = GetBattleActionNodeByPriority(actions.ForceActions);
        return setup != nullptr;
    }
    std::shared_ptr<BattleActionsSequenceHolder> holder;
    if (TryFindPrepareRoundActionsForExecute(_battleRoundProvider.UnitsSequence, holder)) {
        setup = GetBattleActionNodeByPriority(holder->Sequence);
        return setup != nullptr;
    }
    setup = nullptr;
    return false;
}

// Turn order beats priority between units. If the first unit has nothing left, the second holds an
// entry of priority 2 and the third one of priority 99, the second unit's holder is returned.
bool SelectBattleActionService::TryFindPrepareRoundActionsForExecute(const UnitsSequence& units,
                                                                     std::shared_ptr<BattleActionsSequenceHolder>& holder) const {
    for (const auto& unit : units.Units) {
        std::shared_ptr<BattleActionsSequenceHolder> candidate;
        if (!_battleRoundActionsProvider.TryGetPrepareRoundActions(unit, candidate)) continue;
        if (candidate->Sequence.Actions.empty()) continue;
        holder = candidate;
        return true;
    }
    holder = nullptr;
    return false;
}

BattleActionSetupPtr SelectBattleActionService::GetBattleActionNodeByPriority(const BattleActionsSequence& sequence) {
    BattleActionSetupPtr best;
    long bestPriority = std::numeric_limits<int>::min();
    for (const auto& setup : sequence.Actions) {
        const long priority = setup->Holder->Data()->Priority;
        // The strict comparison keeps the earlier entry on a tie: for priorities 5, 9, 9 the
        // second entry wins.
        if (priority > bestPriority) {
            bestPriority = priority;
            best = setup;
        }
    }
    return best;
}

// Needs at least one selectable entry and throws std::logic_error otherwise, so callers have to
// know that something is queued.
void StartBattleActionService::StartAction() {
    BattleActionSetupPtr setup;
    if (!_selectBattleActionService.TrySelectBattleActionSetup(setup)) {
        throw std::logic_error("StartBattleActionService: a battle action was started with nothing to select");
    }
    StartAction(setup);
}

void StartBattleActionService::StartAction(const BattleActionSetupPtr& setup) {
    auto& holder = *setup->Holder;
    auto action = holder.SelectAndCreateAction(_conditionService, setup->Context);
    // The holder's text over its unit as the action starts.
    if (const auto& text = holder.Data()->FlyText; !text.empty() && Common::Ecs::EcsFactory::IsValid(holder.Entity())) {
        const auto& entity = holder.Entity()->Entity;
        if (Common::Ecs::EcsFactory::Has<Units::MonoUnitHolder>(entity)) {
            const auto* view = Common::Ecs::EcsFactory::Get<Units::MonoUnitHolder>(entity).Value.Get();
            const auto* dummy = view != nullptr ? view->FlyTextDummy.Get() : nullptr;
            if (dummy != nullptr) _flyViewService.ShowFlyText(dummy->GetPosition(), text);
        }
    }
    auto& actions = _battleRoundActionsProvider;
    // The origin must be read while the setup is still queued; after Remove all four lookups would
    // be false and EndActionTrigger could not tell a walk from an attack.
    const bool fromPrepared = actions.IsPrepareRoundAction(setup);
    const bool fromForced = actions.IsForceAction(setup);
    const bool fromMovement = actions.IsMovementAction(setup);
    const bool fromStatus = actions.IsStatusEffectAction(setup);
    if (action) {
        // The raw pointer is taken first because the move empties the unique_ptr. The provider
        // owns the action before Start runs, so code reached from Start already finds it as the
        // current action.
        auto* started = action.get();
        _currentBattleActionProvider.SetCurrentBattleAction(std::move(action), started->Tags());
        started->Start();
        // Set on the holder and not on the setup, so RemoveActions also drops other queued setups
        // of the same one-off holder.
        holder.WasFirstStart = true;
        const auto& debug = _assetProvider.Settings().DebugConfig;
        if (!debug || debug->IsDebugBattleActions) Common::Debugs::ProxyDebug::DebugBattleAction(*started);
    } else {
        engine::core::Log::Error("A battle action holder chose no action config");
    }
    actions.IsLastPrepareRoundAction = fromPrepared;
    actions.IsLastForceAction = fromForced;
    actions.IsLastMovementAction = fromMovement;
    actions.IsLastStatusEffectAction = fromStatus;
    // Runs even when no action was created; otherwise the same entry would be selected again on
    // the next start.
    actions.Remove(setup);
}

BattleActions::BattleActionState UpdateBattleActionService::UpdateAction() {
    auto* action = _currentBattleActionProvider.CurrentAction();
    // With nothing to play the step counts as finished. A finished action stays current until
    // ClearCurrentBattleAction, so another call would update it again.
    if (action == nullptr) return BattleActions::BattleActionState::Success;
    return action->Update(engine::core::Time::DeltaTime());
}

namespace {

template <class TPredicate>
void RemoveWhere(BattleActionsSequence& sequence, TPredicate&& predicate) {
    sequence.Actions.remove_if(predicate);
}

} // namespace

// Removes the entries of dead units first, then started one-offs, then entries whose start
// condition fails now. Walks are dropped only when their unit is gone; the later prunes and the
// final clearing leave them queued.
void NotSuitableActionsService::RemoveActions() {
    auto& actions = _battleRoundActionsProvider;
    const auto unitGone = [](const BattleActionSetupPtr& setup) { return !ProxyBattleRound::IsAlive(setup->Holder->Entity()); };
    RemoveWhere(actions.MovementActions, unitGone);
    RemoveWhere(actions.StatusEffectActions, unitGone);
    RemoveWhere(actions.ForceActions, unitGone);

    auto& units = _battleRoundProvider.UnitsSequence.Units;
    for (auto it = units.begin(); it != units.end();) {
        if (ProxyBattleRound::IsAlive(*it)) {
            ++it;
            continue;
        }
        const auto unit = *it;
        // A dead unit loses its whole prepared holder as well as its place in the turn order, so
        // selection no longer meets it.
        std::erase_if(actions.PrepareRoundActions, [&unit](const auto& holder) { return holder->Entity == unit; });
        it = units.erase(it);
    }

    const auto startedOneOff = [](const BattleActionSetupPtr& setup) {
        return setup->Holder->Data()->OneOff && setup->Holder->WasFirstStart;
    };
    // The condition is tested afresh on each call and sees only the entity; the tags of the ended
    // action are not passed, unlike in EndActionTrigger.
    const auto startFails = [this](const BattleActionSetupPtr& setup) {
        Conditions::CheckConditionData data;
        if (const auto& entity = setup->Holder->Entity()) data.Entity = entity->Entity;
        return !_conditionService.CheckCondition(setup->Holder->Data()->StartCondition.get(), &data);
    };
    for (const auto& prune : {std::function<bool(const BattleActionSetupPtr&)>(startedOneOff),
                              std::function<bool(const BattleActionSetupPtr&)>(startFails)}) {
        RemoveWhere(actions.StatusEffectActions, prune);
        RemoveWhere(actions.ForceActions, prune);
        for (const auto& holder : actions.PrepareRoundActions) RemoveWhere(holder->Sequence, prune);
    }
    // Once a side is down, pending reactions and status ticks are discarded, while walks and
    // prepared entries remain.
    if (_autoBattleService.IsDieAnyUnitSide()) {
        actions.StatusEffectActions.Actions.clear();
        actions.ForceActions.Actions.clear();
    }
}

void EndActionTriggerService::EndActionTrigger(const PackedEntityPtr& actorEntity,
                                               const std::vector<PackedEntityPtr>& targetEntities,
                                               const std::vector<BattleActions::BattleActionTag>& actionTags) {
    auto& actions = _battleRoundActionsProvider;
    // The flags describe the last started action: walks and status ticks set off no reactions.
    if (actions.IsLastMovementAction || actions.IsLastStatusEffectAction) return;
    // Only validity is required, so an actor that died from its own action still sets off its
    // opponents' entries. Its own are skipped, because the filter leaves out units with IsDie.
    if (!EcsFactory::IsValid(actorEntity)) return;
    auto& world = _sharedDataProvider.World();
    auto& filter = world.Filter<Units::Unit, BattleActions::BattleActions>().Exc<Damages::IsDie>().End();
    auto& rosters = world.GetPool<BattleActions::BattleActions>();
    const bool actorIsCharacter = EcsFactory::Has<Units::Character>(actorEntity->Entity);
    const bool actorIsEnemy = EcsFactory::Has<Units::Enemy>(actorEntity->Entity);
    // Pushing may not change the filter, but a copy keeps the walk safe from any roster change.
    for (const engine::ecs::Entity entity : EcsFactory::ToEntityList(filter)) {
        const auto unit = EcsFactory::GetPackedEntity(entity, world);
        BattleEffects::BattleTriggerType trigger{};
        if (unit == actorEntity) {
            trigger = BattleEffects::BattleTriggerType::EndActorAction;
        } else {
            const bool isCharacter = world.GetPool<Units::Character>().Has(entity);
            const bool isEnemy = world.GetPool<Units::Enemy>().Has(entity);
            // Allies of the actor do not react; a unit that shares no side mark with it is treated
            // as an opponent.
            if ((isCharacter && actorIsCharacter) || (isEnemy && actorIsEnemy)) continue;
            trigger = BattleEffects::BattleTriggerType::EndEnemyAction;
        }
        Conditions::CheckConditionData data;
        data.Entity = unit->Entity;
        data.EndActionTags = actionTags;
        const auto roster = rosters.Get(entity).Value;
        for (const auto& holder : roster) {
            if (!ProxyBattleRound::CanAddBattleAction(*holder, trigger, data, _conditionService)) continue;
            auto context = std::make_shared<BattleActions::BattleActionContext>();
            switch (holder->Data()->ForceTarget) {
            case BattleActions::ForceTargetType::EndActionTarget:
                // This continue moves on to the next holder, so an entry that needs a living
                // target is not queued without one.
                if (!ProxyBattleRound::HasAliveTarget(targetEntities)) continue;
                *context->ForceTargets = targetEntities;
                break;
            case BattleActions::ForceTargetType::EndActionActor:
                if (!ProxyBattleRound::IsAlive(actorEntity)) continue;
                context->ForceTargets->push_back(actorEntity);
                break;
            default: break;
            }
            // Later pushes land in front, and selection favours the front on equal priority: if A
            // and then B are pushed with priority 3, B plays first, but with A at 5 and B at 3, A
            // does.
            actions.ForceActions.Actions.push_front(
                std::make_shared<BattleActions::BattleActionSetup>(BattleActions::BattleActionSetup{holder, context}));
        }
    }
}

} // namespace Core::AutoBattles::BattleRounds
