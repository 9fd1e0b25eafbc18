#pragma once
#include "Common/Ecs/Features/Feature.h"
#include "Core/AutoBattles/BattleSteps.h"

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

} // namespace Systems

} // namespace Core::AutoBattles::Heals
