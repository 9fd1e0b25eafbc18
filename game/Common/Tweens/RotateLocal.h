#pragma once
#include "Common/Tweens/TweenData.h"

#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

#include <glm/vec3.hpp>

namespace Common::Tweens {

// Turns a scene object's local rotation to Euler angles To (degrees) the shortest way.
class RotateLocal final : public TweenData {
public:
    RotateLocal(engine::scene::Transform* transform, const glm::vec3& toDegrees, float duration);

    [[nodiscard]] engine::tween::TweenHandle CreateTween(engine::tween::TweenManager& tweens) const override;

private:
    engine::scene::Handle<engine::scene::Transform> _transform;
    glm::vec3 _to;
    float _duration;
};

} // namespace Common::Tweens
