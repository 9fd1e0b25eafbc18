#pragma once
#include "engine/scene/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace Core::UI::HealthBars {

// Keeps an interface view over a point of the world, after every other per-frame update.
class FollowToPointTransform : public engine::scene::Component {
public:
    // A screen canvas places the view at the point's screen position through the camera; without
    // a follow point (or, on a screen canvas, without a camera) the view stays where it is.
    virtual void Init(engine::scene::Transform* followPoint, bool isWorldCanvas,
                      engine::scene::Camera* mainCamera = nullptr);
    virtual void OnLateUpdate(float deltaTime);

    void LateUpdate() override;

    [[nodiscard]] engine::scene::Transform* FollowPoint() const { return _followPoint.Get(); }

private:
    engine::scene::Handle<engine::scene::Transform> _transform;
    engine::scene::Handle<engine::scene::Transform> _followPoint;
    engine::scene::Handle<engine::scene::Camera> _camera;
    bool _isWorldCanvas = false;
};

} // namespace Core::UI::HealthBars
