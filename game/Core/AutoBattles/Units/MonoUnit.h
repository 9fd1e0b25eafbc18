#pragma once
#include "Core/UI/StatusEffects/StatusEffectViewData.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace Core::AutoBattles::Units {

// The view of a unit on the root of its template: the points that bars, icons, effects and texts
// follow.
class MonoUnit : public engine::scene::Component {
public:
    engine::scene::Handle<engine::scene::Transform> ViewDummy;
    engine::scene::Handle<engine::scene::Transform> HealthBarDummy;
    engine::scene::Handle<engine::scene::Transform> UIStatusEffectsDummy;
    engine::scene::Handle<engine::scene::Transform> CenterPointDummy;
    engine::scene::Handle<engine::scene::Transform> FlyTextDummy;
    // Overlays the battle shows while the unit has their status.
    std::vector<::Core::UI::StatusEffects::StatusEffectViewData> StatusEffectViews;
};

// The unit's view; empty once its object is gone.
struct MonoUnitHolder {
    engine::scene::Handle<MonoUnit> Value;
};

} // namespace Core::AutoBattles::Units
