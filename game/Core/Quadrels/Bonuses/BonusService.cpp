/*
 * Decides which bonus kinds may be spawned and pays out the bonuses that have become collectable.
 * The first part reads the run's counters, which BonusFactory and CollectBonusSystem raise. The
 * second part moves each bonus from CanCollect to Collect, which leaves the cleanup to
 * CollectBonusSystem.
 */
#include "Core/Quadrels/Bonuses/BonusService.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/Stats/StatComponents.h"
#include "Core/AutoBattles/Units/CharacterService.h"
#include "Core/Quadrels/Bonuses/BonusComponents.h"
#include "Core/Quadrels/QuadrelConfig.h"
#include "Core/Quadrels/QuadrelRewards/QuadrelRewardsService.h"

namespace Core::Quadrels::Bonuses {

using Common::Ecs::EcsFactory;

std::vector<const BonusData*> BonusService::GetPossibleBonuses() const {
    std::vector<const BonusData*> possible;
    auto& spawnCounts = _levelService.SpawnCountForEveryBonus();
    for (const auto& data : _levelService.GetQuadrelConfig().BonusDatas) {
        // A kind needing 5 collected bonuses is skipped at 4 and offered at 5; one with a cap of 2
        // is skipped once 2 have been made.
        if (_levelService.AllCollectedBonusesCount() < data.CollectBonusesForSpawn) continue;
        if (spawnCounts[data.Key()] >= data.MaxSpawnCount) continue;
        // Points into the config's own list, not at a copy; BonusFactory stores this address on
        // the entity.
        possible.push_back(&data);
    }
    return possible;
}

std::optional<::Rewards::RewardContext> BonusService::CreateRewardContext() const {
    const auto& character = _characterService.Entity();
    if (character == nullptr || !EcsFactory::Has<AutoBattles::Stats::CurrentStats>(character->Entity)) return std::nullopt;
    const auto& stats = EcsFactory::Get<AutoBattles::Stats::CurrentStats>(character->Entity).Value;
    ::Rewards::RewardContext context;
    // The stat is a bonus on top of the normal amount: 0 gives a multiplier of 1, and 0.25 gives
    // 1.25.
    context.SoftItemMultiplier = stats[AutoBattles::Stats::StatType::SoftItemQuadrelRewardMultiplier] + 1;
    return context;
}

void BonusService::CollectBonuses() {
    // Built once, so all bonuses of one pass are paid with the same multiplier, even if a payout
    // changes the stats.
    const auto context = CreateRewardContext();
    auto& world = _sharedDataProvider.World();
    const auto bonuses = EcsFactory::ToEntityList(world.Filter<Bonus, MonoBonusHolder, CanCollect>().End());
    for (const engine::ecs::Entity bonus : bonuses) {
        // Swapping the marker takes the bonus out of this method's filter, so a later call does
        // not pay it again.
        world.GetPool<CanCollect>().Del(bonus);
        EcsFactory::GetOrCreate<Collect>(bonus, world);
        _quadrelRewardsService.CollectBonus(EcsFactory::GetPackedEntity(bonus, world), context ? &*context : nullptr);
    }
}

} // namespace Core::Quadrels::Bonuses
