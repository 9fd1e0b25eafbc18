#pragma once
#include "Core/AutoBattles/AutoBattleConfig.h"
#include "Core/AutoBattles/BattleSteps.h"
#include "Core/AutoBattles/Damages/DamageComponents.h"

#include <string>
#include <vector>

namespace Core::UI::FlyTexts {
class UIFlyViewService;
}

namespace Core::AutoBattles::Damages {

// On a unit while its hit flash runs: seconds since the flash started.
struct IsDuringChangeMaterialColorOnHit {
    float CurrentTime = 0;
};

// The text of a damage number: the first format of the type, else "-{0}", with the damage cut
// towards zero to a whole number.
[[nodiscard]] std::string GetDamageText(float damage, const DamageTextFormat* format,
                                        const std::vector<DamageTextFormatData>& formats);

} // namespace Core::AutoBattles::Damages

namespace Core::AutoBattles::Damages::Systems {

// Each request that shakes gets its strength: the critical one when the hit is critical.
void DamageShakeIntensitySystem(engine::ecs::World& world, BattleServices& services);
// One camera shake a landed hit with a strength; a dodged hit shakes nothing.
void DamageShakeEffectSystem(engine::ecs::World& world, BattleServices& services);
// The hit animation and the hit effect at the unit's centre.
void HitUnitViewSystem(engine::ecs::World& world, BattleServices& services);
// The flash from the start colours to the next ones and back to the unit's own; a new hit restarts it.
void ChangeMaterialColorOnHitSystem(engine::ecs::World& world, BattleServices& services);
// The death animation, the fade-out and the death effect of a unit that died in this pass.
void DieUnitViewSystem(engine::ecs::World& world, BattleServices& services);

// A number over a hit unit for each request that landed on it, through the battle window's fly
// view; nothing while none is open. A dodged request shows only its dodge text.
class DamageViewSystem final : public engine::ecs::IEcsRunSystem {
public:
    DamageViewSystem(BattleServices& services, ::Core::UI::FlyTexts::UIFlyViewService& flyViewService)
        : _services(services), _flyViewService(flyViewService) {}

    void Run(engine::ecs::Systems& systems) override;

private:
    BattleServices& _services;
    ::Core::UI::FlyTexts::UIFlyViewService& _flyViewService;
};

} // namespace Core::AutoBattles::Damages::Systems
