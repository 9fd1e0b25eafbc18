#include "Common/Utils/TransformRotator.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Common::Utils {

void TransformRotator::Update() {
    if (_isRotate) Step(engine::core::Time::DeltaTime());
}

void TransformRotator::Step(float dt) {
    auto& transform = GetTransform();
    const glm::quat current = transform.GetRotation();
    const float dot = std::abs(glm::dot(current, _newRotation));
    const float angle = dot > 0.999999F ? 0.0F : glm::degrees(2.0F * std::acos(std::min(dot, 1.0F)));
    const glm::quat next =
        angle == 0.0F ? _newRotation : glm::slerp(current, _newRotation, std::min(1.0F, _speed * dt / angle));
    transform.SetRotation(next);
    // Either sign of the target is the same turn; slerp may land on the other one.
    if (std::abs(glm::dot(transform.GetRotation(), _newRotation)) > 0.999999F) _isRotate = false;
}

} // namespace Common::Utils
