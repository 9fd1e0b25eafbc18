/*
 * Two systems that hand work on through components. A clear request zeroes the battle stats and
 * shield of the characters and marks them with UpdateCurrentStats; the second system then
 * recalculates the current stats of the marked entities. The recalculation therefore has to run
 * after the clearing for the zeroed layer to count.
 */
#include "Core/AutoBattles/Stats/StatsSystems.h"

#include "Common/Ecs/EcsFactory.h"
#include "Core/AutoBattles/Stats/StatsService.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

namespace Core::AutoBattles::Stats::Systems {

using Common::Ecs::EcsFactory;

void ClearBattleStatsSystem(engine::ecs::World& world, BattleServices& services) {
    // The requests are gathered into a list first, since the loop body deletes the entities it
    // walks over.
    for (const auto request : EcsFactory::ToEntityList(world.Filter<ClearBattleStatsRequest>().End())) {
        for (const auto entity : world.Filter<Units::Character>().End()) {
            if (world.GetPool<BattleStats>().Has(entity)) services.Stats.SetAllValues(world.GetPool<BattleStats>().Get(entity).Value, 0);
            if (world.GetPool<Shield>().Has(entity)) world.GetPool<Shield>().Get(entity).Value = 0;
            EcsFactory::GetOrCreate<UpdateCurrentStats>(entity, world);
        }
        world.DelEntity(request);
    }
}

void UpdateCurrentStatsSystem(engine::ecs::World& world, BattleServices& services) {
    for (const auto entity : EcsFactory::ToEntityList(world.Filter<CurrentStats, UpdateCurrentStats>().End())) {
        services.Stats.UpdateCurrentStats(world.PackEntityWithWorld(entity));
    }
}

} // namespace Core::AutoBattles::Stats::Systems
