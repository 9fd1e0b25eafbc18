/*
 * Decides whether units must walk before the next selected battle action, and queues the movement
 * as further battle actions. The selected setup is classified through the round provider, which
 * leads either to sending units near a target back to their start or to moving the acting unit up
 * to its target. Both paths append a holder and a filled context to the provider's movement list.
 * Without movement holder data in the config, neither queues anything.
 */
#include "Core/AutoBattles/BattleMovements/AddBattleMovementActionService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/AutoBattleConfigAccess.h"
#include "Core/AutoBattles/BattleEffects/BattleEffectFactory.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

namespace Core::AutoBattles::BattleMovements {

using BattleActions::BattleActionSetup;
using BattleActions::BattleActionSetupPtr;
using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;

BattleActions::BattleActionHolderDataPtr AddBattleMovementActionService::MovementHolderData() const {
    return GetAutoBattleConfig(_assetProvider)->MovementHolderData;
}

void AddBattleMovementActionService::TryAddBattleMovementAction() {
    BattleActionSetupPtr setup;
    auto& actions = _battleRoundActionsProvider;
    // With no action left to select, units still standing near a target are sent back.
    if (!_selectBattleActionService.TrySelectBattleActionSetup(setup)) {
        (void)TryAddReturnToStartPositionAction();
        return;
    }
    // A movement is already next, so adding another would pile up moves.
    if (actions.IsMovementAction(setup)) return;
    if (actions.IsStatusEffectAction(setup)) {
        (void)TryAddReturnToStartPositionAction();
        return;
    }
    // Forced actions are tested before the return rules below, so they never send units back
    // first.
    if (actions.IsForceAction(setup)) {
        TryAddMoveToTargetAction(setup);
        return;
    }
    // If a return was queued, the approach is left out of this call. If nobody had to return,
    // control falls through and the approach is still considered.
    if (actions.IsLastForceAction && TryAddReturnToStartPositionAction()) return;
    if (actions.IsLastPrepareRoundAction && TryAddReturnToStartPositionAction()) return;
    TryAddMoveToTargetAction(setup);
}

// Queues one return for each unit that has both components, using its stored time. The result is
// true only if at least one was queued, which the caller relies on to choose between return and
// approach.
bool AddBattleMovementActionService::TryAddReturnToStartPositionAction() {
    const auto holderData = MovementHolderData();
    if (!holderData) return false;
    auto& world = _sharedDataProvider.World();
    auto& filter = world.Filter<IsNearTarget, ReturnToStartTime>().End();
    auto& times = world.GetPool<ReturnToStartTime>();
    bool added = false;
    for (const engine::ecs::Entity entity : filter) {
        const auto unit = EcsFactory::GetPackedEntity(entity, world);
        auto context = std::make_shared<BattleActions::BattleActionContext>();
        context->MoveToStart = BattleActions::MoveToStartData{unit, times.Get(entity).Value};
        _battleRoundActionsProvider.MovementActions.Actions.push_back(std::make_shared<BattleActionSetup>(
            BattleActionSetup{BattleActions::CreateHolder(holderData, unit, _battleActionFactory), context}));
        added = true;
    }
    return added;
}

void AddBattleMovementActionService::TryAddMoveToTargetAction(const BattleActionSetupPtr& setup) {
    const auto holderData = MovementHolderData();
    if (!holderData) return;
    const auto& unit = setup->Holder->Entity();
    const auto config = setup->Holder->SelectActionConfig(_conditionService);
    // A unit that is already near a target stays where it is, so consecutive melee actions need no
    // new approach.
    if (!config || !EcsFactory::IsValid(unit) || EcsFactory::Has<IsNearTarget>(unit->Entity)) return;
    if (config->Distance != BattleActions::DistanceType::Melee) return;
    PackedEntityPtr target;
    if (!TryGetTarget(setup, target)) return;
    const auto& holder = EcsFactory::Get<Units::MonoUnitHolder>(target->Entity).Value;
    auto* view = holder.Get();
    if (view == nullptr) return;
    const auto* dummy = view->EnemyMeleeAttackDummy.Get();
    // The view's own position serves when it has no melee dummy. The point is read now, so the
    // queued move keeps it even if the target moves later.
    const glm::vec3 point = dummy != nullptr ? dummy->GetPosition() : view->GetTransform().GetPosition();
    auto context = std::make_shared<BattleActions::BattleActionContext>();
    context->MoveToTarget = BattleActions::MoveToTargetData{unit, point, config->MoveToTargetTime};
    _battleRoundActionsProvider.MovementActions.Actions.push_back(std::make_shared<BattleActionSetup>(
        BattleActionSetup{BattleActions::CreateHolder(holderData, unit, _battleActionFactory), context}));
}

// The first living forced target settles the choice, even when it has no view holder and the
// result is therefore false. Only when none is alive does the choice fall to the opponent with the
// fewest hit points, the rule that single-target effects use.
bool AddBattleMovementActionService::TryGetTarget(const BattleActionSetupPtr& setup, PackedEntityPtr& target) {
    if (setup->Context) {
        for (const auto& forced : *setup->Context->ForceTargets) {
            if (!BattleRounds::ProxyBattleRound::IsAlive(forced)) continue;
            target = forced;
            return EcsFactory::Has<Units::MonoUnitHolder>(target->Entity);
        }
    }
    if (!_battleEffectFactory.TryGetEnemyTarget(setup->Holder->Entity(), target)) return false;
    // The caller reads MonoUnitHolder without checking, so a target lacking it must be reported as
    // not found.
    return EcsFactory::Has<Units::MonoUnitHolder>(target->Entity);
}

// Uses the same filter as the return step, so it tells whether any unit is waiting to be sent
// back.
bool AddBattleMovementActionService::HasAnyNearTarget() const {
    return _sharedDataProvider.World().Filter<IsNearTarget, ReturnToStartTime>().End().GetEntitiesCount() > 0;
}

} // namespace Core::AutoBattles::BattleMovements
