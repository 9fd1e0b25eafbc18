/*
 * Builds the state machine that plays a battle round and defines what its states do. A round
 * starts by clearing the turn marks of the last one, then loops: PrepareActions queues and selects
 * an action, IsDuringAction plays it, TryEndRound decides between another pass and EndRound. The
 * states hand over through shared providers and the ECS world, not to each other directly, so the
 * order of calls inside each Enter and Exit matters.
 */
#include "Core/AutoBattles/BattleRounds/IsDuringBattleRoundService.h"

#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/AutoBattleProvider.h"
#include "Core/AutoBattles/AutoBattleService.h"
#include "Core/AutoBattles/BattleMovements/AddBattleMovementActionService.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectServices.h"
#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/HitCounters/HitCounterComponents.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include "engine/core/Log.h"

#include <fmt/format.h>

namespace Core::AutoBattles::BattleRounds {

IsDuringBattleRoundService::IsDuringBattleRoundService(Common::StateMachines::StateFactory& stateFactory)
    : _stateFactory(stateFactory) {
    using Type = IsDuringBattleRoundType;
    _stateMachine.AddState(Type::Idle, _stateFactory.Create<States::IdleState>());
    _stateMachine.AddState(Type::PrepareActions, _stateFactory.Create<States::PrepareActionsState>());
    _stateMachine.AddState(Type::IsDuringAction, _stateFactory.Create<States::IsDuringActionState>());
    _stateMachine.AddState(Type::TryEndRound, _stateFactory.Create<States::TryEndRoundState>());
    _stateMachine.AddState(Type::EndRound, _stateFactory.Create<States::EndRoundState>());
}

// Both marks are cleared before StartRound, because the round's first PrepareActions calls the
// tick service and must not meet marks left from the last round.
void StartBattleRoundService::StartBattleRound() {
    auto& world = _sharedDataProvider.World();
    using namespace BattleStatusEffects;
    auto& started = world.GetPool<WasBattleStatusEffectTick>();
    // The entities are copied to a list first, since Del changes the set that the filter walks.
    for (const auto entity : Common::Ecs::EcsFactory::ToEntityList(world.Filter<WasBattleStatusEffectTick>().End())) started.Del(entity);
    auto& ended = world.GetPool<WasEndBattleStatusEffectTick>();
    for (const auto entity : Common::Ecs::EcsFactory::ToEntityList(world.Filter<WasEndBattleStatusEffectTick>().End())) ended.Del(entity);
    _isDuringBattleRoundService.StartRound();
}

// Dead units are left out, so a unit that died beside its target does not hold the round open.
bool TryEndRoundService::IsNeedReturnUnitToStart() const {
    auto& world = _sharedDataProvider.World();
    return world.Filter<Units::Unit, BattleMovements::IsNearTarget>().Exc<Damages::IsDie>().End().GetEntitiesCount() > 0;
}

// The order decides: a living unit near its target keeps the round going even when one side is
// dead or no action is left. With everyone back, an empty queue ends the round, and a queue with
// actions ends it only if a side has died.
bool TryEndRoundService::TryEndRound() const {
    if (IsNeedReturnUnitToStart()) return false;
    if (!_battleRoundActionsProvider.HasAnyBattleAction()) return true;
    return _autoBattleService.IsDieAnyUnitSide();
}

namespace States {

// Removal comes first, so it does not touch what the two later calls add in this pass.
void PrepareActionsState::Enter() {
    _notSuitableActionsService.RemoveActions();
    _battleStatusEffectTickService.TryAddTick();
    _addBattleMovementActionService.TryAddBattleMovementAction();
}

// Asking also makes the selection, so it must happen once a visit; returning true each time
// ensures that. The setup itself is dropped here. With nothing selected the round goes straight to
// EndRound, skipping the end tick and check of TryEndRoundState.
bool PrepareActionsState::ShouldExit(IsDuringBattleRoundType& next) {
    BattleActions::BattleActionSetupPtr setup;
    next = _selectBattleActionService.TrySelectBattleActionSetup(setup) ? IsDuringBattleRoundType::IsDuringAction
                                                                        : IsDuringBattleRoundType::EndRound;
    return true;
}

void IsDuringActionState::Enter() { _startBattleActionService.StartAction(); }

void IsDuringActionState::Update() {
    // A finished action is not updated again while the state waits for its effects.
    if (_shouldExit) return;
    if (_updateBattleActionService.UpdateAction() == BattleActions::BattleActionState::Success) _shouldExit = true;
}

bool IsDuringActionState::ShouldExit(IsDuringBattleRoundType& next) {
    // Both must hold: the action has succeeded and no effect is still waiting to be applied.
    if (!_shouldExit || _autoBattleProvider.IsWaitApplyEffect) return false;
    next = IsDuringBattleRoundType::TryEndRound;
    return true;
}

void IsDuringActionState::Exit() {
    // The same state object serves the next action, which would otherwise count as finished before
    // its first update.
    _shouldExit = false;
    if (auto* action = _currentBattleActionProvider.CurrentAction()) {
        // Actor, targets and tags are read before the trigger runs, and the provider is cleared
        // last because they come from it. Without a current action the trigger is skipped, but the
        // clearing still happens.
        const auto actor = action->Entity();
        const auto targets = action->EndActionTargets();
        const auto tags = _currentBattleActionProvider.CurrentTags();
        _endActionTriggerService.EndActionTrigger(actor, targets, tags);
    }
    _currentBattleActionProvider.ClearCurrentBattleAction();
}

// The end tick comes before the check in ShouldExit, so TryEndRound judges the battle with the
// tick's results in it.
void TryEndRoundState::Enter() { _battleStatusEffectEndTickService.TryEndTick(); }

bool TryEndRoundState::ShouldExit(IsDuringBattleRoundType& next) {
    next = _tryEndRoundService.TryEndRound() ? IsDuringBattleRoundType::EndRound : IsDuringBattleRoundType::PrepareActions;
    return true;
}

void EndRoundState::Enter() {
    // Counted on entry, so once a visit; the log shows the new number, for example 1 when
    // CurrentRound was 0.
    _battleRoundProvider.CurrentRound += 1;
    engine::core::Log::Message(fmt::format("End Round. Round = {0}", _battleRoundProvider.CurrentRound));
    (void)HitCounters::HitCounterRequests::ClearAllHitCountersRequest(_sharedDataProvider.World());
}

} // namespace States

} // namespace Core::AutoBattles::BattleRounds
