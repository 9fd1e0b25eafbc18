#pragma once
#include "Common/Ecs/PackedEntity.h"
#include "Core/AutoBattles/BattleActions/BattleActionTag.h"
#include "Core/AutoBattles/BattleActions/BattleActionHolder.h"
#include "Core/AutoBattles/BattleEffects/BattleTriggerType.h"

#include "engine/di/Deps.h"

#include <optional>
#include <vector>

namespace Common::Ecs::Shared {
class SharedDataProvider;
}
namespace Core::Conditions {
class IConditionService;
}
namespace Core::AutoBattles::BattleRounds {
class BattleRoundActionsProvider;
}

namespace Core::AutoBattles::HitCounters {

// Queues a unit's holders that listen to one hit trigger at the front of the forced queue, so an
// answer to a hit runs before the units' own actions.
class HitTriggerService {
public:
    HitTriggerService(Conditions::IConditionService& conditions, BattleRounds::BattleRoundActionsProvider& actions,
                      BattleEffects::BattleTriggerType trigger, BattleActions::ForceTargetType aimedType)
        : _conditionService(conditions), _battleRoundActionsProvider(actions), _trigger(trigger), _aimedType(aimedType) {}

    // unit's holders in roster order, each checked with {unit, tags, hitCount}; a holder aimed at
    // other is skipped while other is not alive.
    void Trigger(const Common::Ecs::PackedEntityPtr& unit, const Common::Ecs::PackedEntityPtr& other,
                 const std::vector<BattleActions::BattleActionTag>& tags, std::optional<int> hitCount);

private:
    Conditions::IConditionService& _conditionService;
    BattleRounds::BattleRoundActionsProvider& _battleRoundActionsProvider;
    BattleEffects::BattleTriggerType _trigger;
    BattleActions::ForceTargetType _aimedType;
};

// The dealer's holders on a hit it dealt, aimed at the unit it hit.
class HitDealtTriggerService final : public HitTriggerService {
public:
    using Deps = engine::di::Deps<Conditions::IConditionService, BattleRounds::BattleRoundActionsProvider>;
    HitDealtTriggerService(Conditions::IConditionService& conditions, BattleRounds::BattleRoundActionsProvider& actions)
        : HitTriggerService(conditions, actions, BattleEffects::BattleTriggerType::HitDealt,
                            BattleActions::ForceTargetType::HitDealtTarget) {}
};

// The target's holders on a hit it received, aimed at the dealer.
class HitReceivedTriggerService final : public HitTriggerService {
public:
    using Deps = engine::di::Deps<Conditions::IConditionService, BattleRounds::BattleRoundActionsProvider>;
    HitReceivedTriggerService(Conditions::IConditionService& conditions, BattleRounds::BattleRoundActionsProvider& actions)
        : HitTriggerService(conditions, actions, BattleEffects::BattleTriggerType::HitReceived,
                            BattleActions::ForceTargetType::HitReceivedDealer) {}
};

class AddHitCounterService {
public:
    using Deps = engine::di::Deps<HitDealtTriggerService, HitReceivedTriggerService, Common::Ecs::Shared::SharedDataProvider>;
    AddHitCounterService(HitDealtTriggerService& hitDealt, HitReceivedTriggerService& hitReceived,
                         Common::Ecs::Shared::SharedDataProvider& shared)
        : _hitDealtTriggerService(hitDealt), _hitReceivedTriggerService(hitReceived), _sharedDataProvider(shared) {}

    // Counts one hit of a valid dealer and fires hit dealt, then hit received (a valid target only),
    // so the received entries run first.
    void AddHitCounter(const Common::Ecs::PackedEntityPtr& dealerEntity, const Common::Ecs::PackedEntityPtr& targetEntity,
                       const std::vector<BattleActions::BattleActionTag>& tags);

private:
    HitDealtTriggerService& _hitDealtTriggerService;
    HitReceivedTriggerService& _hitReceivedTriggerService;
    Common::Ecs::Shared::SharedDataProvider& _sharedDataProvider;
};

} // namespace Core::AutoBattles::HitCounters
