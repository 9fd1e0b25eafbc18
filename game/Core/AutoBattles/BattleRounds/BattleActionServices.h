/*
 * Declares the services that carry one battle action from selection to its end. They keep little
 * state of their own and work on shared objects: BattleRoundActionsProvider holds the queues,
 * BattleRoundProvider the turn order and CurrentBattleActionProvider the action being played. The
 * selector reads the queues, the starter moves an entry out of them into the current action, and
 * the updater advances that action. Pruning and end-of-action triggers change the queues between
 * actions.
 */
#pragma once
#include "Core/AutoBattles/BattleActions/BattleAction.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"

#include "engine/di/Deps.h"
#include "engine/di/Interfaces.h"

#include <memory>
#include <vector>

namespace Infrastructure {
class AssetProvider;
}
namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Core::AutoBattles {
class AutoBattleService;
}

namespace Core::UI::FlyTexts {
class UIFlyViewService;
}

namespace Core::AutoBattles::BattleRounds {

// Stateless rules shared by the pruning and the trigger code, so both agree on who counts as
// alive.
struct ProxyBattleRound {
    // Valid and without IsDie.
    [[nodiscard]] static bool IsAlive(const Common::Ecs::PackedEntityPtr& entity);
    // True when the holder lists the trigger and its Condition passes for the given data; both are
    // required.
    [[nodiscard]] static bool CanAddBattleAction(const BattleActions::BattleActionHolder& holder,
                                                 BattleEffects::BattleTriggerType triggerType,
                                                 const Conditions::CheckConditionData& data,
                                                 Conditions::IConditionService& conditionService);
    [[nodiscard]] static bool HasAliveTarget(const std::vector<Common::Ecs::PackedEntityPtr>& targets);
};

// The action being played and its tags, which the damage steps read and add to.
class CurrentBattleActionProvider {
public:
    // A non-owning pointer, null when nothing is playing. It dangles once the action is replaced
    // or cleared, so it should not be kept across those calls.
    [[nodiscard]] BattleActions::BattleAction* CurrentAction() const { return _currentAction.get(); }
    // Hands out the stored list itself, so tags added through it stay until the next set or clear.
    [[nodiscard]] std::vector<BattleActions::BattleActionTag>& CurrentTags() { return _currentTags; }
    // Takes ownership of the action. A previous action is destroyed without its Clear being
    // called; that call happens only in ClearCurrentBattleAction.
    void SetCurrentBattleAction(std::unique_ptr<BattleActions::BattleAction> action,
                                std::vector<BattleActions::BattleActionTag> tags) {
        _currentAction = std::move(action);
        _currentTags = std::move(tags);
    }
    void ClearCurrentBattleAction() {
        // Clear has to run before reset, which destroys the action. With no current action only
        // the tags are emptied.
        if (_currentAction) _currentAction->Clear();
        _currentAction.reset();
        _currentTags.clear();
    }

private:
    std::unique_ptr<BattleActions::BattleAction> _currentAction;
    std::vector<BattleActions::BattleActionTag> _currentTags;
};

// Decides what plays next without changing any queue, so its answer holds only until the queues or
// the turn order change.
class SelectBattleActionService {
public:
    using Deps = engine::di::Deps<BattleRoundActionsProvider, BattleRoundProvider>;
    SelectBattleActionService(BattleRoundActionsProvider& actions, BattleRoundProvider& rounds)
        : _battleRoundActionsProvider(actions), _battleRoundProvider(rounds) {}

    // Walks, then status ticks, then forced entries by priority, then the first unit in turn order
    // with a prepared entry.
    [[nodiscard]] bool TrySelectBattleActionSetup(BattleActions::BattleActionSetupPtr& setup) const;
    // Finds the first unit in turn order whose prepared sequence is not empty. Units without a
    // holder are passed over; if none qualifies, holder is set to null and the result is false.
    [[nodiscard]] bool TryFindPrepareRoundActionsForExecute(const UnitsSequence& units,
                                                            std::shared_ptr<BattleActionsSequenceHolder>& holder) const;
    // The frontmost entry of the highest priority; null for an empty sequence.
    [[nodiscard]] static BattleActions::BattleActionSetupPtr GetBattleActionNodeByPriority(const BattleActionsSequence& sequence);

private:
    BattleRoundActionsProvider& _battleRoundActionsProvider;
    BattleRoundProvider& _battleRoundProvider;
};

// Turns a queued setup into the running action. It also writes the IsLast flags on the shared
// queues, which EndActionTriggerService depends on.
class StartBattleActionService {
public:
    using Deps = engine::di::Deps<Infrastructure::AssetProvider, Conditions::IConditionService, BattleRoundActionsProvider,
                                  CurrentBattleActionProvider, SelectBattleActionService, ::Core::UI::FlyTexts::UIFlyViewService>;
    StartBattleActionService(Infrastructure::AssetProvider& assets, Conditions::IConditionService& conditions,
                             BattleRoundActionsProvider& actions, CurrentBattleActionProvider& current,
                             SelectBattleActionService& select, ::Core::UI::FlyTexts::UIFlyViewService& flyTexts)
        : _assetProvider(assets), _conditionService(conditions), _battleRoundActionsProvider(actions),
          _currentBattleActionProvider(current), _selectBattleActionService(select), _flyViewService(flyTexts) {}

    // Selects the next entry itself and throws when there is none.
    void StartAction();
    // Starts the given setup, which should still be in its queue: its origin is found by searching
    // the queues, and a setup found in none leaves all four IsLast flags false.
    void StartAction(const BattleActions::BattleActionSetupPtr& setup);

private:
    Infrastructure::AssetProvider& _assetProvider;
    Conditions::IConditionService& _conditionService;
    BattleRoundActionsProvider& _battleRoundActionsProvider;
    CurrentBattleActionProvider& _currentBattleActionProvider;
    SelectBattleActionService& _selectBattleActionService;
    ::Core::UI::FlyTexts::UIFlyViewService& _flyViewService;
};

// Keeps no timer or progress of its own; the running action tracks both, and this class only
// passes it the frame time.
class UpdateBattleActionService {
public:
    using Deps = engine::di::Deps<CurrentBattleActionProvider>;
    explicit UpdateBattleActionService(CurrentBattleActionProvider& current) : _currentBattleActionProvider(current) {}
    // The current action's result for the frame's scaled time; Success with none.
    BattleActions::BattleActionState UpdateAction();

private:
    CurrentBattleActionProvider& _currentBattleActionProvider;
};

// Brings the queues in line with the present state of the battle. It also erases dead units from
// the shared turn order, so iterators into that list must not be held across RemoveActions.
class NotSuitableActionsService {
public:
    using Deps = engine::di::Deps<BattleRoundActionsProvider, BattleRoundProvider, Conditions::IConditionService,
                                  AutoBattleService>;
    NotSuitableActionsService(BattleRoundActionsProvider& actions, BattleRoundProvider& rounds,
                              Conditions::IConditionService& conditions, AutoBattleService& autoBattleService)
        : _battleRoundActionsProvider(actions), _battleRoundProvider(rounds), _conditionService(conditions),
          _autoBattleService(autoBattleService) {}

    // Drops entries of the dead, started one-offs, failed start conditions, and the forced and
    // status queues once a side is down.
    void RemoveActions();

private:
    BattleRoundActionsProvider& _battleRoundActionsProvider;
    BattleRoundProvider& _battleRoundProvider;
    Conditions::IConditionService& _conditionService;
    AutoBattleService& _autoBattleService;
};

// Lets units react to an action that has just ended. Reactions are only queued here; they play
// when the selector reaches the forced queue, after any walks and status ticks.
class EndActionTriggerService {
public:
    using Deps = engine::di::Deps<Conditions::IConditionService, BattleRoundActionsProvider, Common::Ecs::Shared::SharedDataProvider>;
    EndActionTriggerService(Conditions::IConditionService& conditions, BattleRoundActionsProvider& actions,
                            Common::Ecs::Shared::SharedDataProvider& shared)
        : _conditionService(conditions), _battleRoundActionsProvider(actions), _sharedDataProvider(shared) {}

    // Pushes the actor's EndActorAction and its opponents' EndEnemyAction entries to the forced queue.
    void EndActionTrigger(const Common::Ecs::PackedEntityPtr& actorEntity,
                          const std::vector<Common::Ecs::PackedEntityPtr>& targetEntities,
                          const std::vector<BattleActions::BattleActionTag>& actionTags);

private:
    // Shared by reference with the other round services, so the entries pushed here are visible to
    // the selector at once.
    Conditions::IConditionService& _conditionService;
    BattleRoundActionsProvider& _battleRoundActionsProvider;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

} // namespace Core::AutoBattles::BattleRounds
