/*
 * Splits a running battle into states, which decide when to move on, and services, which do the
 * work. StartBattle and StartRound do their job on entry and pass on at the first test,
 * IsDuringRound waits for the round to end, and TryEndBattle either returns to StartRound or
 * finishes in Idle. The services keep references to providers they do not own, so the unit order
 * and the prepared actions live outside them and are shared with the code that plays the round.
 * Initialize puts the machine in Idle, where it stays until StartBattle is called.
 */
#pragma once
#include "Common/StateMachines/StateFactory.h"
#include "Common/StateMachines/StateMachine.h"
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"

#include "engine/core/Signal.h"
#include "engine/di/Deps.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Interfaces.h"

namespace Infrastructure {
class AssetProvider;
}
namespace Inventories {
class InventoryService;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Common::Analytics {
class ProxyAnalyticsService;
}
namespace Core::CoreStateMachines {
class CoreStateMachineService;
}
namespace Core::Levels {
class LevelService;
}
namespace Core::AutoBattles {
class AutoBattleProvider;
class AutoBattleService;
} // namespace Core::AutoBattles
namespace Core::AutoBattles::UI {
class EndBattleShowRewardService;
}
namespace Core::AutoBattles::BattleRounds {
class BattleRoundProvider;
class BattleRoundActionsProvider;
class IsDuringBattleRoundService;
class StartBattleRoundService;
} // namespace Core::AutoBattles::BattleRounds

namespace Core::AutoBattles::BattleStatusEffects {
class StatusEffectService;
}

namespace Core::AutoBattles::AutoBattleStates {

// Idle is both the start and the end of the path. A battle of two rounds goes 0, 1, 2, 3, 4, 2, 3,
// 4, 0: the unit order is made once, the actions twice.
enum class IsDuringAutoBattleType : int { Idle = 0, StartBattle = 1, StartRound = 2, IsDuringRound = 3, TryEndBattle = 4 };

// One battle as a loop of rounds: fix the order of the units, prepare and play rounds until a side
// is down, settle the battle. At most one change a tick.
class IsDuringAutoBattleService final : public engine::di::IInitializable, public engine::di::ITickable {
public:
    using Deps = engine::di::Deps<Common::StateMachines::StateFactory>;
    explicit IsDuringAutoBattleService(Common::StateMachines::StateFactory& stateFactory);

    // Gives the machine a current state before the first Tick updates it.
    void Initialize() override { _stateMachine.ChangeState(IsDuringAutoBattleType::Idle); }
    // States that pass straight on still cost a tick. After StartBattle one tick leads to
    // StartRound and the next to IsDuringRound, so a round is not being watched before the second
    // tick.
    void Tick() override { _stateMachine.Update(); }
    // The way out of Idle, whose own ShouldExit is always false. The change is asked for directly,
    // whatever the current state, rather than left for the next Tick.
    void StartBattle() { _stateMachine.ChangeState(IsDuringAutoBattleType::StartBattle); }
    [[nodiscard]] IsDuringAutoBattleType CurrentState() const { return _stateMachine.CurrentStateType(); }

private:
    // Holds the states made by the factory in the constructor; where the battle stands is known
    // from here alone.
    Common::StateMachines::StateMachine<IsDuringAutoBattleType> _stateMachine;
};

// Fixes the order in which units are listed for a battle. Although the method speaks of a round,
// StartBattleState calls it once per battle, so the list is not rebuilt between rounds and units
// that die in the meantime are not taken out by it.
class PrepareUnitsSequenceForBattleService {
public:
    using Deps = engine::di::Deps<BattleRounds::BattleRoundProvider, Common::Ecs::Shared::SharedDataProvider>;
    PrepareUnitsSequenceForBattleService(BattleRounds::BattleRoundProvider& rounds, Common::Ecs::Shared::SharedDataProvider& shared)
        : _battleRoundProvider(rounds), _sharedDataProvider(shared) {}
    // Every character unit, then every enemy, in filter order.
    void PrepareUnitsSequenceForBattleRound();

private:
    BattleRounds::BattleRoundProvider& _battleRoundProvider;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

// Works out before a round what the units will do in it. StartRoundState calls it for each round,
// so a unit that died in the last one gets no sequence, and a condition that failed then may pass
// now.
class PrepareBattleActionsSequenceService {
public:
    using Deps = engine::di::Deps<BattleRounds::BattleRoundActionsProvider, Conditions::IConditionService,
                                  Common::Ecs::Shared::SharedDataProvider>;
    PrepareBattleActionsSequenceService(BattleRounds::BattleRoundActionsProvider& actions,
                                        Conditions::IConditionService& conditions,
                                        Common::Ecs::Shared::SharedDataProvider& shared)
        : _battleRoundActionsProvider(actions), _conditionService(conditions), _sharedDataProvider(shared) {}
    // A prepared sequence for every living unit with a roster.
    void PrepareActions();
    // Overwrites the sequence and leaves the roster as it is. The entity must not be null: it is
    // dereferenced to fill the condition data.
    void PrepareBattleRoundSequence(BattleRounds::BattleActionsSequence& sequence,
                                    const BattleActions::BattleActions& battleActions,
                                    const Common::Ecs::PackedEntityPtr& entity);

private:
    BattleRounds::BattleRoundActionsProvider& _battleRoundActionsProvider;
    Conditions::IConditionService& _conditionService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

// Settles a battle once a side is down: a loss to the lose window, a win pays and moves the run on.
class TryEndBattleService {
public:
    using Deps = engine::di::Deps<Common::Ecs::Shared::SharedDataProvider, AutoBattleProvider, Infrastructure::AssetProvider,
                                  Inventories::InventoryService, CoreStateMachines::CoreStateMachineService,
                                  Levels::LevelService, BattleStatusEffects::StatusEffectService, AutoBattleService,
                                  UI::EndBattleShowRewardService>;
    // Stores references, so the services passed in must outlive this one.
    TryEndBattleService(Common::Ecs::Shared::SharedDataProvider& shared, AutoBattleProvider& provider,
                        Infrastructure::AssetProvider& assets, Inventories::InventoryService& inventory,
                        CoreStateMachines::CoreStateMachineService& machine, Levels::LevelService& levels,
                        BattleStatusEffects::StatusEffectService& statusEffects, AutoBattleService& battles,
                        UI::EndBattleShowRewardService& showReward)
        : _sharedDataProvider(shared), _autoBattleProvider(provider), _assetProvider(assets), _inventoryService(inventory),
          _coreStateMachineService(machine), _levelService(levels), _statusEffectService(statusEffects),
          _autoBattleService(battles), _endBattleShowRewardService(showReward) {}

    // True when a side is down, after settling the battle.
    bool TryEndBattle();
    // Expects that a side is down and does not test it: anything but a fallen character side is
    // treated as a win. TryEndBattle makes that test first, so it is the call to use from outside.
    void EndBattle();
    // Part of settling a win. It pays into the inventory on each call, so it must run once per
    // battle.
    void TryGiveSpecialFigures();
    // Does nothing unless the provider's IsDefaultBattle is set, and clears that flag when it has
    // run.
    void TryEndDefaultBattle();

private:
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
    AutoBattleProvider& _autoBattleProvider;
    Infrastructure::AssetProvider& _assetProvider;
    Inventories::InventoryService& _inventoryService;
    CoreStateMachines::CoreStateMachineService& _coreStateMachineService;
    Levels::LevelService& _levelService;
    BattleStatusEffects::StatusEffectService& _statusEffectService;
    AutoBattleService& _autoBattleService;
    UI::EndBattleShowRewardService& _endBattleShowRewardService;
};

// Reports each battle's start and end, numbered from 1 by the battles won before it.
class AutoBattleAnalyticsService final : public engine::di::IDisposable {
public:
    using Deps = engine::di::Deps<AutoBattleService, AutoBattleProvider, Common::Analytics::ProxyAnalyticsService>;
    // Connects at once, so battles are reported from the moment this object exists; one started
    // earlier has its start missed.
    AutoBattleAnalyticsService(AutoBattleService& battles, AutoBattleProvider& provider,
                               Common::Analytics::ProxyAnalyticsService& analytics);
    // Cuts both connections, after which battle events no longer reach the analytics.
    void Dispose() override;

private:
    engine::core::ScopedConnection _started;
    engine::core::ScopedConnection _ended;
};

namespace States {

using State = Common::StateMachines::IState<IsDuringAutoBattleType>;

// Rests between battles. It never asks to leave, so the machine stays here until
// IsDuringAutoBattleService::StartBattle changes the state from outside.
class IdleState final : public State {
public:
    void Enter() override {}
    void Update() override {}
    void Exit() override {}
    bool ShouldExit(IsDuringAutoBattleType&) override { return false; }
};

// Does its work on entry, so ShouldExit can pass on at the first test. It is not part of the loop:
// later rounds return to StartRound, and the unit order stays as it was made here.
class StartBattleState final : public State {
public:
    using Deps = engine::di::Deps<PrepareUnitsSequenceForBattleService>;
    explicit StartBattleState(PrepareUnitsSequenceForBattleService& service) : _service(service) {}
    void Enter() override { _service.PrepareUnitsSequenceForBattleRound(); }
    void Update() override {}
    void Exit() override {}
    bool ShouldExit(IsDuringAutoBattleType& next) override {
        next = IsDuringAutoBattleType::StartRound;
        return true;
    }

private:
    PrepareUnitsSequenceForBattleService& _service;
};

// The top of the round loop, entered from StartBattle and again from TryEndBattle while both sides
// still have living units. Like StartBattleState it works on entry and leaves at the first test.
class StartRoundState final : public State {
public:
    using Deps = engine::di::Deps<PrepareBattleActionsSequenceService, BattleRounds::StartBattleRoundService>;
    StartRoundState(PrepareBattleActionsSequenceService& prepare, BattleRounds::StartBattleRoundService& start)
        : _prepare(prepare), _start(start) {}
    void Enter() override;
    void Update() override {}
    void Exit() override {}
    bool ShouldExit(IsDuringAutoBattleType& next) override {
        next = IsDuringAutoBattleType::IsDuringRound;
        return true;
    }

private:
    PrepareBattleActionsSequenceService& _prepare;
    BattleRounds::StartBattleRoundService& _start;
};

// Watches the round without driving it: Update is empty, and the end is found by asking the round
// service in ShouldExit. The state can therefore last many ticks.
class IsDuringRoundState final : public State {
public:
    using Deps = engine::di::Deps<BattleRounds::IsDuringBattleRoundService>;
    explicit IsDuringRoundState(BattleRounds::IsDuringBattleRoundService& rounds) : _rounds(rounds) {}
    void Enter() override {}
    void Update() override {}
    void Exit() override;
    bool ShouldExit(IsDuringAutoBattleType& next) override;

private:
    BattleRounds::IsDuringBattleRoundService& _rounds;
};

// Decides between another round and the end. The settling happens inside ShouldExit, so that test
// has side effects here, unlike in the other states. As it always returns true, a visit to this
// state settles the battle at most once.
class TryEndBattleState final : public State {
public:
    using Deps = engine::di::Deps<TryEndBattleService>;
    explicit TryEndBattleState(TryEndBattleService& service) : _service(service) {}
    void Enter() override {}
    void Update() override {}
    void Exit() override {}
    bool ShouldExit(IsDuringAutoBattleType& next) override {
        // When this gives Idle, the rewards are already paid and the core state change already
        // requested.
        next = _service.TryEndBattle() ? IsDuringAutoBattleType::Idle : IsDuringAutoBattleType::StartRound;
        return true;
    }

private:
    TryEndBattleService& _service;
};

} // namespace States

} // namespace Core::AutoBattles::AutoBattleStates
