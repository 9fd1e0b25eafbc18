/*
 * Declares the state machine of a battle round, the services that start a round and judge its end,
 * and the states themselves. StartBattleRoundService is the way in: it resets the marks of the
 * last round and moves the machine to PrepareActions. From there the states choose their
 * successors through ShouldExit, while Idle and EndRound stay until StartRound or StartIdle is
 * called from outside. Each class lists its constructor's dependencies in Deps, in the same order
 * as the parameters.
 */
#pragma once
#include "Common/StateMachines/StateFactory.h"
#include "Common/StateMachines/StateMachine.h"

#include "engine/di/Deps.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Interfaces.h"

namespace Common::Ecs::Shared {
// Forward declarations are enough here, since the classes below hold these types only by
// reference; the source file includes the full headers.
class SharedDataProvider;
}
namespace Core::AutoBattles {
class AutoBattleProvider;
class AutoBattleService;
} // namespace Core::AutoBattles
namespace Core::AutoBattles::BattleMovements {
class AddBattleMovementActionService;
}
namespace Core::AutoBattles::BattleStatusEffects {
class BattleStatusEffectTickService;
class BattleStatusEffectEndTickService;
} // namespace Core::AutoBattles::BattleStatusEffects

namespace Core::AutoBattles::BattleRounds {

class BattleRoundActionsProvider;
class BattleRoundProvider;
class CurrentBattleActionProvider;
class EndActionTriggerService;
class NotSuitableActionsService;
class SelectBattleActionService;
class StartBattleActionService;
class UpdateBattleActionService;

// A round of two actions passes through 1, 2, 3, 1, 2, 3, 4. A round with nothing to play goes
// from 1 to 4.
enum class IsDuringBattleRoundType : int { Idle = 0, PrepareActions = 1, IsDuringAction = 2, TryEndRound = 3, EndRound = 4 };

// The machine of one round: prepare the next action, play it to its end and its effects' resolution,
// try to end the round, report its end. At most one change a tick.
class IsDuringBattleRoundService final : public engine::di::IInitializable, public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<Common::StateMachines::StateFactory>;
    // Creates and registers a state for each value of the enum, so a new value needs its own
    // AddState there. No state is entered until Initialize.
    explicit IsDuringBattleRoundService(Common::StateMachines::StateFactory& stateFactory);

    // Gives the machine its first state, so that the queries below have one to compare with.
    void Initialize() override { StartIdle(); }
    void Tick() override { _stateMachine.Update(); }
    void StartIdle() { _stateMachine.ChangeState(IsDuringBattleRoundType::Idle); }
    // Leaves the turn marks alone; StartBattleRoundService clears them before it calls this.
    void StartRound() { _stateMachine.ChangeState(IsDuringBattleRoundType::PrepareActions); }

    [[nodiscard]] const Common::StateMachines::StateMachine<IsDuringBattleRoundType>& StateMachine() const { return _stateMachine; }
    // Still true in EndRound: the round counts as running until StartIdle.
    [[nodiscard]] bool IsDuringRound() const { return _stateMachine.CurrentStateType() != IsDuringBattleRoundType::Idle; }
    [[nodiscard]] bool IsDuringAction() const { return _stateMachine.CurrentStateType() == IsDuringBattleRoundType::IsDuringAction; }
    // Stays true until the next StartRound or StartIdle, so a caller can poll it without missing
    // the end of the round.
    [[nodiscard]] bool IsEndRound() const { return _stateMachine.CurrentStateType() == IsDuringBattleRoundType::EndRound; }

private:
    Common::StateMachines::StateFactory& _stateFactory;
    Common::StateMachines::StateMachine<IsDuringBattleRoundType> _stateMachine;
};

// Starts a round in full, with the reset that StartRound alone does not do.
class StartBattleRoundService {
public:
    using Deps = engine::di::Deps<IsDuringBattleRoundService, Common::Ecs::Shared::SharedDataProvider>;
    StartBattleRoundService(IsDuringBattleRoundService& rounds, Common::Ecs::Shared::SharedDataProvider& shared)
        : _isDuringBattleRoundService(rounds), _sharedDataProvider(shared) {}
    // Every unit's turn starts and ends anew.
    void StartBattleRound();

private:
    IsDuringBattleRoundService& _isDuringBattleRoundService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

// Holds the rule for ending a round and keeps no state of its own: each call reads the world, the
// action queue and the battle afresh.
class TryEndRoundService {
public:
    using Deps = engine::di::Deps<BattleRoundActionsProvider, AutoBattleService, Common::Ecs::Shared::SharedDataProvider>;
    TryEndRoundService(BattleRoundActionsProvider& actions, AutoBattleService& battles,
                       Common::Ecs::Shared::SharedDataProvider& shared)
        : _battleRoundActionsProvider(actions), _autoBattleService(battles), _sharedDataProvider(shared) {}

    // A living unit still at its target.
    [[nodiscard]] bool IsNeedReturnUnitToStart() const;
    // False means another pass through PrepareActions, not a failure.
    [[nodiscard]] bool TryEndRound() const;

private:
    BattleRoundActionsProvider& _battleRoundActionsProvider;
    AutoBattleService& _autoBattleService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

namespace States {

using State = Common::StateMachines::IState<IsDuringBattleRoundType>;

// Rests between battles or rounds; since ShouldExit is false, only a ChangeState from outside
// leaves it.
class IdleState final : public State {
public:
    void Enter() override {}
    void Update() override {}
    void Exit() override {}
    bool ShouldExit(IsDuringBattleRoundType&) override { return false; }
};

// Does its work in Enter and leaves at the first ShouldExit, so Update has nothing to do. It is
// entered again after each action that did not end the round.
class PrepareActionsState final : public State {
public:
    using Deps = engine::di::Deps<BattleMovements::AddBattleMovementActionService, NotSuitableActionsService,
                                  SelectBattleActionService, BattleStatusEffects::BattleStatusEffectTickService>;
    PrepareActionsState(BattleMovements::AddBattleMovementActionService& movements, NotSuitableActionsService& notSuitable,
                        SelectBattleActionService& select, BattleStatusEffects::BattleStatusEffectTickService& ticks)
        : _addBattleMovementActionService(movements), _notSuitableActionsService(notSuitable),
          _selectBattleActionService(select), _battleStatusEffectTickService(ticks) {}
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    // Writes next on every call, as it always exits.
    bool ShouldExit(IsDuringBattleRoundType& next) override;

private:
    BattleMovements::AddBattleMovementActionService& _addBattleMovementActionService;
    NotSuitableActionsService& _notSuitableActionsService;
    SelectBattleActionService& _selectBattleActionService;
    BattleStatusEffects::BattleStatusEffectTickService& _battleStatusEffectTickService;
};

// Plays one action a visit: Enter starts it, Update drives it until it succeeds, ShouldExit waits
// for its effects, and Exit reports its end and clears it.
class IsDuringActionState final : public State {
public:
    using Deps = engine::di::Deps<StartBattleActionService, UpdateBattleActionService, CurrentBattleActionProvider,
                                  EndActionTriggerService, AutoBattleProvider>;
    IsDuringActionState(StartBattleActionService& start, UpdateBattleActionService& update,
                        CurrentBattleActionProvider& current, EndActionTriggerService& endTrigger,
                        AutoBattleProvider& provider)
        : _startBattleActionService(start), _updateBattleActionService(update), _currentBattleActionProvider(current),
          _endActionTriggerService(endTrigger), _autoBattleProvider(provider) {}
    void Enter() override;
    void Update() override;
    // Runs the end-of-action trigger, so leaving this state by any route that calls Exit also
    // reports the action as ended.
    void Exit() override;
    // Leaves next untouched while it returns false.
    bool ShouldExit(IsDuringBattleRoundType& next) override;

private:
    StartBattleActionService& _startBattleActionService;
    UpdateBattleActionService& _updateBattleActionService;
    CurrentBattleActionProvider& _currentBattleActionProvider;
    EndActionTriggerService& _endActionTriggerService;
    AutoBattleProvider& _autoBattleProvider;
    // Set by Update on success, read by ShouldExit and reset by Exit. It must be false on entry,
    // or the new action would never be updated.
    bool _shouldExit = false;
};

// Runs the end tick on entry, then picks the way on at once: back to PrepareActions or forward to
// EndRound.
class TryEndRoundState final : public State {
public:
    using Deps = engine::di::Deps<TryEndRoundService, BattleStatusEffects::BattleStatusEffectEndTickService>;
    TryEndRoundState(TryEndRoundService& service, BattleStatusEffects::BattleStatusEffectEndTickService& endTicks)
        : _tryEndRoundService(service), _battleStatusEffectEndTickService(endTicks) {}
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    bool ShouldExit(IsDuringBattleRoundType& next) override;

private:
    TryEndRoundService& _tryEndRoundService;
    BattleStatusEffects::BattleStatusEffectEndTickService& _battleStatusEffectEndTickService;
};

// Closes the round's books on entry: raises the round number and requests that the hit counters be
// cleared.
class EndRoundState final : public State {
public:
    using Deps = engine::di::Deps<BattleRoundProvider, Common::Ecs::Shared::SharedDataProvider>;
    EndRoundState(BattleRoundProvider& rounds, Common::Ecs::Shared::SharedDataProvider& shared)
        : _battleRoundProvider(rounds), _sharedDataProvider(shared) {}
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    // The machine waits here, so the next round starts only when something outside asks for it.
    bool ShouldExit(IsDuringBattleRoundType&) override { return false; }

private:
    BattleRoundProvider& _battleRoundProvider;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

} // namespace States

} // namespace Core::AutoBattles::BattleRounds
