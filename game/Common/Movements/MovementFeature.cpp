/*
 * Moves entities by interpolating between two fixed points, with the frame's time added to each
 * movement on every run. The position is computed afresh from the start point, so rounding errors
 * don't build up from frame to frame. Removing the component ends the move and takes the entity
 * out of the filter.
 */
#include "Common/Movements/MovementFeature.h"

#include "Common/Ecs/Commons/CommonComponents.h"

#include "engine/core/Time.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Common::Movements {

glm::quat LinearMovementSystem::TravelRotation(const glm::vec3& start, const glm::vec3& end) {
    const glm::vec3 delta = end - start;
    const float length = glm::length(delta);
    // Equal start and end points give a zero direction instead of a division by zero; the heading
    // is then atan2(0, 0), which is 0.
    const glm::vec3 direction = length > 0.00001F ? delta / length : glm::vec3(0.0F);
    const float heading = std::atan2(direction.z, direction.x);
    // The angle is negated because a positive turn about y carries x toward -z. Travel along +z
    // has a heading of 90 degrees, so the yaw is -90 and local x ends on +z. The tilt is applied
    // first and leaves x where it was.
    const glm::quat yaw = glm::angleAxis(-heading, glm::vec3(0, 1, 0));
    const glm::quat tilt = glm::angleAxis(glm::radians(90.0F), glm::vec3(1, 0, 0));
    return yaw * tilt;
}

void LinearMovementSystem::Run(engine::ecs::Systems& /*systems*/) {
    const float dt = engine::core::Time::DeltaTime();
    auto& movements = _movements.Value();
    auto& transforms = _transforms.Value();
    for (const engine::ecs::Entity entity : _linearMovementFilter.Value()) {
        LinearMovement& movement = movements.Get(entity);
        engine::scene::Transform* transform = transforms.Get(entity).Transform.Get();
        // The object went without its entity: nothing is left to move.
        if (transform == nullptr) {
            movements.Del(entity);
            continue;
        }
        movement.CurrentTime += dt;
        const float t = Ecs::Commons::Progress(movement.CurrentTime, movement.MaxTime);
        transform->SetPositionAndRotation(
            movement.StartPosition + (movement.EndPosition - movement.StartPosition) * t,
            TravelRotation(movement.StartPosition, movement.EndPosition));
        // Removed only after the pose is written, so the final step still reaches the transform.
        if (t >= 1) movements.Del(entity);
    }
}

} // namespace Common::Movements
