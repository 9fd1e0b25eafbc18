/*
 * Creates the entities behind status effects and the requests to add stacks to them, and trims a
 * status's stacks to its limit. A status and its stacks are made apart: the factory sets no
 * durations, and a request carries the count and duration to add.
 */
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectFactory.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectComponents.h"

#include <algorithm>

namespace Core::AutoBattles::BattleStatusEffects {

using Common::Ecs::EcsFactory;
using engine::ecs::Entity;

Entity BattleStatusEffectFactory::CreateBattleStatusEffect(const Common::Ecs::PackedEntityPtr& creatorEntity,
                                                           const BattleStatusEffectConfigPtr& config,
                                                           engine::ecs::World& world) {
    Entity entity = 0;
    EcsFactory::AddNew<BattleStatusEffect>(world, entity).Value = config;
    // Only a Tick status gets an action holder. A null config still yields an entity, just without
    // one.
    if (config && config->ActivationType == BattleStatusActivationType::Tick) {
        world.GetPool<BattleActionHolderReference>().Add(entity).Value =
            BattleActions::CreateHolder(config->BattleActionHolderData, creatorEntity, _battleActionFactory);
    }
    return entity;
}

Entity BattleStatusEffectRequests::AddStacksToBattleStatusEffectRequest(const Common::Ecs::PackedEntityPtr& entity,
                                                                        int addStackCount, int duration,
                                                                        engine::ecs::World& world) {
    Entity request = 0;
    // The full name is needed because this function has the same name as the component and hides
    // it here.
    auto& value = EcsFactory::AddNew<::Core::AutoBattles::BattleStatusEffects::AddStacksToBattleStatusEffectRequest>(world, request);
    value.Entity = entity;
    value.AddCount = addStackCount;
    value.Duration = duration;
    return request;
}

void TrimStackDurations(std::vector<int>& durations, int maxStackCount) {
    // A negative limit counts as 0, which removes every stack. The signed type lets the difference
    // go below zero when there is room left.
    const long surplus = static_cast<long>(durations.size()) - std::max(maxStackCount, 0);
    if (surplus <= 0) return;
    // One walk: the first ones are taken, then a strictly shorter stack replaces the longest taken.
    std::vector<int> taken;
    taken.reserve(static_cast<std::size_t>(surplus));
    for (const int duration : durations) {
        if (static_cast<long>(taken.size()) < surplus) {
            taken.push_back(duration);
            continue;
        }
        // For {3, 1, 2, 1} and a limit of 2, taken starts as {3, 1}; the 2 replaces the 3, then
        // the last 1 replaces the 2, leaving {1, 1}.
        const auto longest = std::max_element(taken.begin(), taken.end());
        if (duration < *longest) *longest = duration;
    }
    // Each taken value comes from its own entry, so find always hits. It erases the first match,
    // the oldest, and the rest keep their order: {3, 2} in the example above.
    for (const int duration : taken) durations.erase(std::find(durations.begin(), durations.end(), duration));
}

} // namespace Core::AutoBattles::BattleStatusEffects
