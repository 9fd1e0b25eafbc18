/*
 * Hit counters are driven from two separately registered steps: one resets them on request, the
 * other passes applied hits to AddHitCounterService. Counting and the triggers that follow from it
 * happen in that service, not here.
 */
#include "Core/AutoBattles/HitCounters/HitCounterFeature.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/Features/ProxyFeature.h"
#include "Core/AutoBattles/BattleRounds/BattleActionServices.h"
#include "Core/AutoBattles/HitCounters/HitCounterComponents.h"
#include "Core/AutoBattles/HitCounters/HitCounterServices.h"


#include <memory>

namespace Core::AutoBattles::HitCounters {

using Common::Ecs::EcsFactory;
using engine::ecs::Entity;
using engine::ecs::World;

Entity HitCounterRequests::ClearAllHitCountersRequest(World& world) {
    Entity entity = 0;
    EcsFactory::AddNew<HitCounters::ClearAllHitCountersRequest>(world, entity);
    return entity;
}

namespace Systems {

void ClearAllHitCountersSystem(World& world, BattleServices&) {
    auto& counters = world.GetPool<HitCounter>();
    // The requests are walked as a list because the body deletes them. Without a request no
    // counter changes, and two requests in one run simply zero the counters twice.
    for (const Entity request : EcsFactory::ToEntityList(world.Filter<ClearAllHitCountersRequest>().End())) {
        for (const Entity unit : world.Filter<HitCounter>().End()) counters.Get(unit).Value = 0;
        world.DelEntity(request);
    }
}

void CheckDamageHitCounterSystem::Run(engine::ecs::Systems&) {
    // The service may add a HitCounter and run conditions during the walk, so it goes over a list
    // and not the live filter.
    for (const Entity request : EcsFactory::ToEntityList(_hits.Value())) {
        const auto tags = _services.CurrentAction.CurrentTags();
        _addHitCounterService.AddHitCounter(_dealers.Value().Get(request).Value, _targets.Value().Get(request).Value, tags);
    }
}

} // namespace Systems

void AddHitCounterFeature(Common::Ecs::Features::Feature& feature, BattleServices& services) {
    AddStep(feature, services, &Systems::ClearAllHitCountersSystem);
}

void AddCheckDamageHitCounterSystem(Common::Ecs::Features::Feature& feature, BattleServices& services,
                                    AddHitCounterService& addHitCounterService) {
    // The system keeps references to both services, so they must outlive the feature.
    Common::Ecs::Features::ProxyFeature::Add(
        feature, std::make_shared<Systems::CheckDamageHitCounterSystem>(services, addHitCounterService));
}

} // namespace Core::AutoBattles::HitCounters
