#pragma once
#include "Core/Levels/LevelConfig.h"

#include "engine/ecs/World.h"

namespace Core::AutoBattles {

// Request on a fresh entity: prepare this battle (its wave, scaling and round counter).
struct PrepareBattleRequest {
    Levels::BattleData BattleData;
};

struct AutoBattleRequests {
    static engine::ecs::Entity PrepareBattleRequest(const Levels::BattleData& battleData, engine::ecs::World& world) {
        const engine::ecs::Entity entity = world.NewEntity();
        world.GetPool<AutoBattles::PrepareBattleRequest>().Add(entity).BattleData = battleData;
        return entity;
    }
};

} // namespace Core::AutoBattles
