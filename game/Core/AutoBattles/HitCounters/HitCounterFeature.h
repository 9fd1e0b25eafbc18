#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Core/AutoBattles/BattleSteps.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Core::AutoBattles::HitCounters {

class AddHitCounterService;

// The hit-counter feature: a clear request sets every counter back to 0 and goes at once.
void AddHitCounterFeature(Common::Ecs::Features::Feature& feature, BattleServices& services);
// The damage step that counts each applied hit of an attack that counts hits, with the tags of the
// action being played.
void AddCheckDamageHitCounterSystem(Common::Ecs::Features::Feature& feature, BattleServices& services,
                                    AddHitCounterService& addHitCounterService);

namespace Systems {

void ClearAllHitCountersSystem(engine::ecs::World& world, BattleServices& services);

// Each applied hit that counts goes to the dealer's counter with the current action's tags.
class CheckDamageHitCounterSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    CheckDamageHitCounterSystem(BattleServices& services, AddHitCounterService& addHitCounterService)
        : _services(services), _addHitCounterService(addHitCounterService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    BattleServices& _services;
    AddHitCounterService& _addHitCounterService;
    engine::ecs::FilterInject<engine::ecs::Inc<Damages::DealDamage, Damages::WasDamage, Damages::UpdateHitCounter,
                                               Damages::DamageDealer, Damages::Target>>
        _hits{this};
    engine::ecs::PoolInject<Damages::DamageDealer> _dealers{this};
    engine::ecs::PoolInject<Damages::Target> _targets{this};
};

} // namespace Systems

} // namespace Core::AutoBattles::HitCounters
