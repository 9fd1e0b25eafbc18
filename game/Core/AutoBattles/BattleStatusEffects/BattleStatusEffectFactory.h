#pragma once
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectConfig.h"

#include "engine/di/Deps.h"
#include "engine/ecs/Entity.h"
#include "engine/ecs/World.h"

#include <vector>

namespace Core::AutoBattles::BattleActions {
class BattleActionFactory;
}

namespace Core::AutoBattles::BattleStatusEffects {

// Makes status-effect entities; the caller gives them their holder and creator.
class BattleStatusEffectFactory {
public:
    using Deps = engine::di::Deps<BattleActions::BattleActionFactory>;
    explicit BattleStatusEffectFactory(BattleActions::BattleActionFactory& battleActionFactory)
        : _battleActionFactory(battleActionFactory) {}

    // A Tick status's action belongs to creatorEntity for the status's whole life.
    engine::ecs::Entity CreateBattleStatusEffect(const Common::Ecs::PackedEntityPtr& creatorEntity,
                                                 const BattleStatusEffectConfigPtr& config, engine::ecs::World& world);

private:
    BattleActions::BattleActionFactory& _battleActionFactory;
};

struct BattleStatusEffectRequests {
    static engine::ecs::Entity AddStacksToBattleStatusEffectRequest(const Common::Ecs::PackedEntityPtr& entity,
                                                                    int addStackCount, int duration,
                                                                    engine::ecs::World& world);
};

// Keeps at most maxStackCount stacks: the shortest go, the older first among equal durations.
void TrimStackDurations(std::vector<int>& durations, int maxStackCount);

} // namespace Core::AutoBattles::BattleStatusEffects
