#pragma once
#include "Core/AutoBattles/Units/UnitConfig.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/vec3.hpp>

namespace Core::AutoBattles::Units {

// Every fighter.
struct Unit {};
// The player's character.
struct Character {};
// An enemy of the current wave.
struct Enemy {};
// The unit's resting draw order, from its slot.
struct DefaultOrderInLayer {
    int Value = 0;
};
// One pass: set the draw order of the unit's renderers.
struct UpdateOrderInLayer {
    int Value = 0;
};
// The unit is running in; the run removes it when the run-in phase ends.
struct IsDuringRun {};
// One pass: the unit's animation reached its action frame.
struct PlayActionAnimationEvent {};
// Set by the view's animation event; turned into PlayActionAnimationEvent by its system.
struct UnitAnimationCallbacks {
    bool PlayActionCalled = false;
};

struct SpawnCharacterRequest {};
struct SpawnUnitRequest {
    Units::UnitData UnitData;
    engine::scene::Handle<engine::scene::Transform> SpawnPoint;
    glm::vec3 SpawnPointOffset{0.0F};
    int DefaultOrderInLayer = 0;
    bool IsEnemy = false;
    float BattleStatsCoefficient = 0;
};
struct StartCharacterRunRequest {};
struct StartEnemyRunRequest {};

} // namespace Core::AutoBattles::Units

namespace Core::AutoBattles::BattleMovements {

// The unit's home point, which movements return to.
struct StartPosition {
    glm::vec3 Value{0.0F};
};
// The unit has walked to a target and not yet back.
struct IsNearTarget {};
// Seconds of the walk back: the time of the walk there.
struct ReturnToStartTime {
    float Value = 0;
};

} // namespace Core::AutoBattles::BattleMovements
