/*
 * Lets a figure follow the touch from pick-up on. StartMoveFigure stores the touched world point
 * and sets the easing timer to zero; MoveFigure then reads both from the figure's components, so
 * it needs a successful StartMoveFigure first. Both get their point from TouchWorldPoint and leave
 * the figure as it is when there is none.
 */
#include "Core/Quadrels/MoveFigureService.h"

#include "Common/Ecs/Inputs/ProxyInput.h"
#include "Common/Ecs/ViewComponents.h"
#include "Core/Quadrels/QuadrelComponents.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace Core::Quadrels {

using Common::Ecs::EcsFactory;

std::optional<glm::vec3> MoveFigureService::TouchWorldPoint() const {
    const auto* input = _input.GetPlayerInput();
    const auto* camera = _cameras.MainCamera();
    if (input == nullptr || !input->TouchPosition || camera == nullptr) return std::nullopt;
    return Common::Ecs::Inputs::ProxyInput::GetWorldPositionFromTouchPosition(*input, *camera);
}

bool MoveFigureService::StartMoveFigure(engine::ecs::Entity figure, engine::ecs::World& world) {
    const auto point = TouchWorldPoint();
    // A press and lift inside one frame leaves no finger by the time the pick-up is served.
    if (!point) return false;
    EcsFactory::GetOrCreate<IsMoving>(figure, world);
    // Assigned even when the component is there already, so a new drag doesn't measure from an old
    // start point.
    EcsFactory::GetOrCreate<StartMovePosition>(figure, world).Value = *point;
    if (auto* transform = EcsFactory::Get<Common::Ecs::TransformComponent>(figure, world).Transform.Get()) {
        const glm::vec2 cell = _levelService.GetQuadrelConfig().CellSize;
        // CellSize is two-dimensional: its y goes to the z scale, and the height scale is kept.
        transform->SetLocalScale({cell.x, transform->GetLocalScale().y, cell.y});
    }
    EcsFactory::GetOrCreate<StartMoveLerp>(figure, world).Value = 0;
    return true;
}

void MoveFigureService::MoveFigure(engine::ecs::Entity figure, engine::ecs::World& world) {
    const auto w = TouchWorldPoint();
    if (!w) return;
    const auto& config = _levelService.GetQuadrelConfig();
    auto& lerp = EcsFactory::Get<StartMoveLerp>(figure, world);
    lerp.Value += engine::core::Time::DeltaTime();
    const glm::vec3 s = EcsFactory::Get<StartMovePosition>(figure, world).Value;
    const glm::vec3 o = config.MoveFigureOffset;
    // Sideways the figure outruns the finger: with s.x = 1, w.x = 3, o.x = 0 and a multiplier of
    // 0.5, x becomes 3 + 2 * 0.5 = 4. The height is the offset's alone.
    glm::vec3 target{w->x + o.x + (w->x - s.x) * config.AddMoveFigureXMultiplier, o.y, w->z + o.z};
    // The extra reach along z applies only above the start point; below it the figure keeps the
    // plain offset.
    if (w->z - s.z > 0) target.z += (w->z - s.z) * config.AddMoveFigureZMultiplier;
    // A lerp time of 0 or less skips the easing and avoids the division.
    const float t =
        config.StartMoveFigureLerpTime > 0 ? std::clamp(lerp.Value / config.StartMoveFigureLerpTime, 0.0F, 1.0F) : 1.0F;
    if (auto* transform = EcsFactory::Get<Common::Ecs::TransformComponent>(figure, world).Transform.Get()) {
        transform->SetPosition(s + (target - s) * t);
    }
}

} // namespace Core::Quadrels
