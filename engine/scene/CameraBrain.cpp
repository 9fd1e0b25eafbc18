/*
 * Picks a virtual camera on each late update and moves its own object, and the Camera beside it if
 * there is one, to that view. UpdateBrain chooses the live camera, starts a blend from the present
 * pose when the choice changes, mixes toward the live one and applies the result. The target is
 * read again on each step, so a live camera that moves is followed during the blend. With no
 * candidate the blend is dropped and the pose stays as it was.
 */
#include "engine/scene/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine::scene {

void CameraBrain::LateUpdate() { UpdateBrain(core::Time::DeltaTime()); }

void CameraBrain::UpdateBrain(float deltaTime) {
    Camera* camera = GetObject().GetComponent<Camera>();
    VirtualCamera* chosen = ChooseLive();
    if (chosen == nullptr) {
        _live.Reset();
        _blendDuration = 0;
        return;
    }
    if (chosen != _live.Get()) {
        // A live camera that has been destroyed also reads as null here, so its replacement cuts
        // instead of blending.
        const bool hadLive = _live.Get() != nullptr;
        _live = Handle<VirtualCamera>(chosen);
        // The first view is taken at once; later ones blend from wherever the camera is now.
        _blendFrom = CurrentShot(camera);
        _blendElapsed = 0;
        _blendDuration = hadLive && BlendTime > 0 ? BlendTime : 0;
        // The step that starts a blend spends no time on it, so it still shows the old view.
        if (_blendDuration > 0) deltaTime = 0;
    }
    Shot target{chosen->GetTransform().GetPosition(), chosen->GetTransform().GetRotation(), chosen->GetLens()};
    if (IsBlending()) {
        _blendElapsed = std::min(_blendDuration, _blendElapsed + std::max(0.0F, deltaTime));
        const float linear = _blendElapsed / _blendDuration;
        // Eases in and out: a quarter of the way gives 0.0625 * 2.5 = 0.156, and halfway gives
        // 0.5.
        const float t = linear * linear * (3 - 2 * linear);
        target.Position = glm::mix(_blendFrom.Position, target.Position, t);
        target.Rotation = glm::slerp(_blendFrom.Rotation, target.Rotation, t);
        const CameraLens& from = _blendFrom.Lens;
        target.Lens.FieldOfView = glm::mix(from.FieldOfView, target.Lens.FieldOfView, t);
        target.Lens.OrthographicSize = glm::mix(from.OrthographicSize, target.Lens.OrthographicSize, t);
        target.Lens.NearClip = glm::mix(from.NearClip, target.Lens.NearClip, t);
        target.Lens.FarClip = glm::mix(from.FarClip, target.Lens.FarClip, t);
    }
    Apply(target, camera);
}

VirtualCamera* CameraBrain::ChooseLive() const {
    VirtualCamera* live = _live.Get();
    VirtualCamera* best = nullptr;
    const Scene& scene = GetObject().GetScene();
    for (VirtualCamera* candidate : VirtualCamera::Instances()) {
        // HasObject must come first, because GetObject dereferences the object pointer.
        if (!candidate->HasObject() || &candidate->GetObject().GetScene() != &scene) continue;
        if (!candidate->GetObject().IsActiveInHierarchy() || !candidate->IsEnabled()) continue;
        // The strict comparison lets the first listed of equal candidates win, unless the live
        // camera is in the tie.
        if (best == nullptr || candidate->GetPriority() > best->GetPriority()) best = candidate;
    }
    // A tie with the live camera keeps it, so equal priorities never flip the view.
    if (best != nullptr && live != nullptr && live != best && live->IsActiveAndEnabled() &&
        live->GetPriority() == best->GetPriority()) {
        return live;
    }
    return best;
}

CameraBrain::Shot CameraBrain::CurrentShot(const Camera* camera) const {
    const Transform& transform = GetTransform();
    // Without a Camera the lens keeps its default values.
    Shot shot{transform.GetPosition(), transform.GetRotation(), {}};
    if (camera != nullptr) {
        shot.Lens = {camera->GetFieldOfView(), camera->GetOrthographicSize(), camera->GetNearClip(),
                     camera->GetFarClip()};
    }
    return shot;
}

void CameraBrain::Apply(const Shot& shot, Camera* camera) const {
    GetTransform().SetPositionAndRotation(shot.Position, shot.Rotation);
    if (camera == nullptr) return;
    camera->SetFieldOfView(shot.Lens.FieldOfView);
    camera->SetOrthographicSize(shot.Lens.OrthographicSize);
    camera->SetNearClip(shot.Lens.NearClip);
    camera->SetFarClip(shot.Lens.FarClip);
}

} // namespace engine::scene
