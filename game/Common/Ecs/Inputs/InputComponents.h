#pragma once
#include "Common/Ecs/PackedEntity.h"

#include "engine/physics/RaycastHit.h"

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

namespace Common::Ecs::Inputs {

enum class CustomTouchPhase {
    None = 0, // no finger
    Began = 1,
    InProcess = 2, // moved, stayed or cancelled
    Ended = 3,
};

// The first finger as the gameplay systems read it, rebuilt every pass on the input entity.
// Positions are screen pixels with z = 0.
struct PlayerInput {
    std::optional<glm::vec3> TouchPosition;
    CustomTouchPhase TouchPhase = CustomTouchPhase::None;
    // Set only in the pass the touch began.
    std::optional<glm::vec3> BeginTouchPosition;
    // Where the press began, while it has not moved beyond the hold threshold.
    std::optional<glm::vec3> HoldPosition;
    // Where the press began, while it is still short enough to be a click.
    std::optional<glm::vec3> JustClickPosition;
    // Seconds of game time since the press began.
    float CurrentJustClickTime = 0;
    // True only in the pass in which a click was completed.
    bool IsJustClick = false;

    void Clear() { *this = PlayerInput{}; }
};

// A lock token: while any token is in PlayerInputProvider::InputLocks the input record is blank.
class LockInput {};

// An entity found under a touch and the hit that found it.
struct EntityWithRaycastHitData {
    PackedEntityPtr Entity;
    engine::physics::RaycastHit RaycastHit;
};

// What a gesture's ray hit in this pass. The hit buffer is made once and reused by every cast.
struct RaycastData {
    // Nearest first.
    std::vector<EntityWithRaycastHitData> EntityDatas;
    std::vector<engine::physics::RaycastHit> RaycastHits;
    int HitsCount = 0;

    // A hit counts even when no entity was found for it.
    [[nodiscard]] bool WasHit() const { return HitsCount > 0; }
};

struct BeginTouchRaycastData : RaycastData {};
struct HoldRaycastData : RaycastData {};
struct JustClickRaycastData : RaycastData {};

} // namespace Common::Ecs::Inputs
