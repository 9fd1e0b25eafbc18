#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Core/AutoBattles/BattleSteps.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Core::UI::FlyTexts {
class UIFlyViewService;
}

namespace Core::AutoBattles::Damages {

// One pass, on a dealer: the hit points it stole in this pass.
struct WasLifesteal {
    float Value = 0;
};
// One pass: the unit was killed outright in this pass.
struct WasInstantKill {};

// After a pass's hits were applied: dealers steal life from what they dealt, shown as one green
// number and the lifesteal effect each, and their bars refresh.
void AddLifestealFeature(Common::Ecs::Features::Feature& feature, BattleServices& services,
                         ::Core::UI::FlyTexts::UIFlyViewService& flyViewService);
// After lifesteal: a hit may kill its target outright, hit points untouched.
void AddInstantKillFeature(Common::Ecs::Features::Feature& feature, BattleServices& services,
                           ::Core::UI::FlyTexts::UIFlyViewService& flyViewService);

namespace Systems {

void LifestealSystem(engine::ecs::World& world, BattleServices& services);
// The number and the effect over a unit that stole life.
class LifestealViewSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    LifestealViewSystem(BattleServices& services, ::Core::UI::FlyTexts::UIFlyViewService& flyViewService)
        : _services(services), _flyViewService(flyViewService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    BattleServices& _services;
    ::Core::UI::FlyTexts::UIFlyViewService& _flyViewService;
    engine::ecs::FilterInject<engine::ecs::Inc<Units::Unit, WasLifesteal, Units::MonoUnitHolder>> _stealers{this};
    engine::ecs::PoolInject<Units::MonoUnitHolder> _views{this};
    engine::ecs::PoolInject<WasLifesteal> _steals{this};
};
void UpdateHealthBarByWasLifestealSystem(engine::ecs::World& world, BattleServices& services);
// Immune, vanished or already dead targets draw nothing.
void InstantKillSystem(engine::ecs::World& world, BattleServices& services);

class InstantKillViewSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    explicit InstantKillViewSystem(::Core::UI::FlyTexts::UIFlyViewService& flyViewService) : _flyViewService(flyViewService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    ::Core::UI::FlyTexts::UIFlyViewService& _flyViewService;
    engine::ecs::FilterInject<engine::ecs::Inc<Units::Unit, WasInstantKill, Units::MonoUnitHolder>> _killed{this};
    engine::ecs::PoolInject<Units::MonoUnitHolder> _views{this};
};

} // namespace Systems

} // namespace Core::AutoBattles::Damages
