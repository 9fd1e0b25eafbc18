#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Core/AutoBattles/BattleSteps.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Heals/HealComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Core::UI::FlyTexts {
class UIFlyViewService;
}

namespace Core::AutoBattles::Heals {

// Adds the heal feature's systems to the battle's list: the flags of the last pass go, every heal
// request is applied (capped at the maximum), shown and destroyed, and healed units refresh their bar.
void AddHealFeature(Common::Ecs::Features::Feature& feature, BattleServices& services,
                    ::Core::UI::FlyTexts::UIFlyViewService& flyViewService);

namespace Systems {

// A valid target gains the amount up to its maximum and is flagged, dead or not.
void HealSystem(engine::ecs::World& world, BattleServices& services);

// Every heal request of a healed unit shows its own green number, at the amount asked for.
class HealViewSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    explicit HealViewSystem(::Core::UI::FlyTexts::UIFlyViewService& flyViewService) : _flyViewService(flyViewService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    ::Core::UI::FlyTexts::UIFlyViewService& _flyViewService;
    engine::ecs::FilterInject<engine::ecs::Inc<Units::Unit, WasHealAdded, Units::MonoUnitHolder>> _healed{this};
    engine::ecs::FilterInject<engine::ecs::Inc<AddHeal, Damages::Target>> _requests{this};
    engine::ecs::PoolInject<Units::MonoUnitHolder> _views{this};
    engine::ecs::PoolInject<Damages::Target> _targets{this};
    engine::ecs::PoolInject<AddHeal> _heals{this};
};

} // namespace Systems

} // namespace Core::AutoBattles::Heals
