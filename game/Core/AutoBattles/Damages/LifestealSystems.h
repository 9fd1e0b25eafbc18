#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Core/AutoBattles/BattleSteps.h"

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
void UpdateHealthBarByWasLifestealSystem(engine::ecs::World& world, BattleServices& services);
// Immune, vanished or already dead targets draw nothing.
void InstantKillSystem(engine::ecs::World& world, BattleServices& services);

} // namespace Systems

} // namespace Core::AutoBattles::Damages
