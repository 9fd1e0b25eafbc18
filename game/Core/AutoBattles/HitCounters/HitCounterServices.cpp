/*
 * A counted hit raises the dealer's counter and then lets both sides answer it by putting battle
 * actions into the shared forced queue. The same trigger code serves dealer and target; only the
 * trigger type, the aimed target type and the hit count differ.
 */
#include "Core/AutoBattles/HitCounters/HitCounterServices.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Shared/SharedDataProvider.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/BattleRounds/BattleRoundProvider.h"
#include "Core/AutoBattles/HitCounters/HitCounterComponents.h"
#include "Core/Conditions/Condition.h"

#include <memory>

namespace Core::AutoBattles::HitCounters {

using Common::Ecs::EcsFactory;
using Common::Ecs::PackedEntityPtr;

void HitTriggerService::Trigger(const PackedEntityPtr& unit, const PackedEntityPtr& other,
                                const std::vector<BattleActions::BattleActionTag>& tags, std::optional<int> hitCount) {
    if (!EcsFactory::IsValid(unit) || !EcsFactory::Has<BattleActions::BattleActions>(unit->Entity)) return;
    Conditions::CheckConditionData data;
    data.Entity = unit->Entity;
    data.EndActionTags = tags;
    data.HitCount = hitCount;
    // A copy: a condition may not change the roster, but the walk stays safe if one does.
    const auto roster = EcsFactory::Get<BattleActions::BattleActions>(unit->Entity).Value;
    // Pushing to the front reverses the order: if the dealer's A and B qualify and then the
    // target's C, a queue holding X ends as C, B, A, X.
    for (const auto& holder : roster) {
        if (!BattleRounds::ProxyBattleRound::CanAddBattleAction(*holder, _trigger, data, _conditionService)) continue;
        auto context = std::make_shared<BattleActions::BattleActionContext>();
        // Only a holder aimed at this trigger's other unit gets a forced target here; the rest are
        // queued with the context as created.
        if (holder->Data()->ForceTarget == _aimedType) {
            *context->ForceTargets = {other};
            if (!BattleRounds::ProxyBattleRound::HasAliveTarget(*context->ForceTargets)) continue;
        }
        _battleRoundActionsProvider.ForceActions.Actions.push_front(
            std::make_shared<BattleActions::BattleActionSetup>(BattleActions::BattleActionSetup{holder, context}));
    }
}

void AddHitCounterService::AddHitCounter(const PackedEntityPtr& dealerEntity, const PackedEntityPtr& targetEntity,
                                         const std::vector<BattleActions::BattleActionTag>& tags) {
    if (!EcsFactory::IsValid(dealerEntity)) return;
    // Raised before the triggers, so conditions see this hit included: the first hit passes 1.
    const int n = ++EcsFactory::GetOrCreate<HitCounter>(dealerEntity->Entity).Value;
    _hitDealtTriggerService.Trigger(dealerEntity, targetEntity, tags, n);
    // The count belongs to the dealer, so the target's conditions get none.
    if (EcsFactory::IsValid(targetEntity)) _hitReceivedTriggerService.Trigger(targetEntity, dealerEntity, tags, std::nullopt);
}

} // namespace Core::AutoBattles::HitCounters
