/*
 * Declares the system that puts a dodge text over units, picking them by the WasDodge mark that
 * DodgeSystem leaves on the target.
 */
#pragma once
#include "Core/AutoBattles/Damages/DamageComponents.h"
#include "Core/AutoBattles/Units/MonoUnit.h"
#include "Core/AutoBattles/Units/UnitComponents.h"

#include "engine/ecs/FilterInject.h"
#include "engine/ecs/IEcsSystem.h"
#include "engine/ecs/InjectHost.h"
#include "engine/ecs/PoolInject.h"

namespace Core::UI::FlyTexts {
// A declaration is enough, since only a reference is held here.
class UIFlyViewService;
}

namespace Core::AutoBattles::Damages::Systems {

// A unit that dodged shows the dodge text over it; nothing while no battle screen is open.
class DodgeViewSystem final : public engine::ecs::IEcsRunSystem, public engine::ecs::InjectHost {
public:
    explicit DodgeViewSystem(::Core::UI::FlyTexts::UIFlyViewService& flyViewService) : _flyViewService(flyViewService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    ::Core::UI::FlyTexts::UIFlyViewService& _flyViewService;
    // Both fields are given this object as host, which works because base classes are built before
    // members.
    engine::ecs::FilterInject<engine::ecs::Inc<Units::Unit, WasDodge, Units::MonoUnitHolder>> _dodged{this};
    engine::ecs::PoolInject<Units::MonoUnitHolder> _views{this};
};

} // namespace Core::AutoBattles::Damages::Systems
