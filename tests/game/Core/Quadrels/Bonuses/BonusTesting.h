#pragma once
// The board's bonuses in the shipped gameplay scene, with helpers that clear and pay them as the
// board's clearing and collectors do.
#include "Core/Levels/LevelService.h"
#include "Core/Quadrels/Bonuses/BonusComponents.h"
#include "Core/Quadrels/Bonuses/BonusConfig.h"
#include "Core/Quadrels/Bonuses/BonusService.h"
#include "Core/Quadrels/QuadrelRequests.h"
#include "game/Core/Quadrels/QuadrelSceneHarness.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace BonusTesting {

using namespace Core::Quadrels;
using namespace Core::Quadrels::Bonuses;
using Common::Ecs::EcsFactory;

inline nlohmann::json Kind(const std::string& config, float weight, int unlock = 0, int cap = 999) {
    return {{"Config", "Quadrels/Bonuses/" + config}, {"Weight", weight}, {"CollectBonusesForSpawn", unlock},
            {"MaxSpawnCount", cap}};
}

inline QuadrelTesting::QuadrelScene::Tuning WithBonuses(int maxCount, nlohmann::json kinds) {
    return [maxCount, kinds = std::move(kinds)](nlohmann::json& config) {
        config["MaxBonusCount"] = maxCount;
        config["BonusDatas"] = kinds;
    };
}

// Live bonuses: made and not yet finished.
inline std::vector<engine::ecs::Entity> LiveBonuses(engine::ecs::World& world) {
    return EcsFactory::ToEntityList(world.Filter<Bonus, BonusCells>().Exc<IsCollected>().End());
}

inline std::map<std::string, int> KindsOf(engine::ecs::World& world) {
    std::map<std::string, int> kinds;
    for (const engine::ecs::Entity bonus : LiveBonuses(world)) ++kinds[EcsFactory::Get<Bonus>(bonus, world).Value->Key()];
    return kinds;
}

// The bonus's cells cleared and the clear's request made, as a line clear does; served next pass.
inline void Clear(engine::ecs::World& world, engine::ecs::Entity bonus) {
    for (const auto& cell : EcsFactory::Get<BonusCells>(bonus, world).Value) {
        EcsFactory::GetOrCreate<WasCompleteBonus>(cell->Entity);
    }
    QuadrelRequests::CanCollectBonusesRequest(world);
}

} // namespace BonusTesting
