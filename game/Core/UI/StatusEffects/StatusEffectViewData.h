#pragma once
#include "Core/AutoBattles/BattleStatusEffects/BattleStatusEffectConfig.h"

#include "engine/scene/Handle.h"

namespace Core::UI::StatusEffects {

// An overlay on a unit's own view, on while the unit has the status.
struct StatusEffectViewData {
    AutoBattles::BattleStatusEffects::BattleStatusEffectConfigPtr Config;
    engine::scene::ObjectHandle View;
};

} // namespace Core::UI::StatusEffects
