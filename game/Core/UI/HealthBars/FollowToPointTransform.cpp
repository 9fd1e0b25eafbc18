/*
 * Moves a view to a followed point once per frame. Init stores handles, and LateUpdate resolves
 * them anew each frame, so a target that disappears stops the movement instead of leaving a
 * dangling pointer.
 */
#include "Core/UI/HealthBars/FollowToPointTransform.h"

#include "Common/Utils/PositionUtils.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Core::UI::HealthBars {

// A second call replaces the target, the camera and the canvas mode together.
void FollowToPointTransform::Init(engine::scene::Transform* followPoint, bool isWorldCanvas,
                                  engine::scene::Camera* mainCamera) {
    _transform = engine::scene::Handle<engine::scene::Transform>(&GetTransform());
    _followPoint = engine::scene::Handle<engine::scene::Transform>(followPoint);
    _camera = engine::scene::Handle<engine::scene::Camera>(mainCamera);
    _isWorldCanvas = isWorldCanvas;
}

// Passes the frame time on for overrides; the base version does not use it.
void FollowToPointTransform::LateUpdate() { OnLateUpdate(engine::core::Time::DeltaTime()); }

void FollowToPointTransform::OnLateUpdate(float /*deltaTime*/) {
    const engine::scene::Transform* point = _followPoint.Get();
    engine::scene::Transform* own = _transform.Get();
    // When the point is gone the view keeps its last position.
    if (point == nullptr || own == nullptr) return;
    if (_isWorldCanvas) {
        // On a world canvas both share the same space, so no camera is needed.
        own->SetPosition(point->GetPosition());
        return;
    }
    const engine::scene::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    const glm::vec3 screen = Common::Utils::CameraUtils::WorldToScreenPosition(*camera, point->GetPosition());
    // An interface element is placed by its rectangle.
    if (auto* rect = own->GetObject().GetComponent<engine::ui::RectTransform>()) {
        rect->SetPosition({screen.x, screen.y});
    } else {
        own->SetPosition(screen);
    }
}

} // namespace Core::UI::HealthBars
