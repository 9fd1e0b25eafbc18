#pragma once
#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>

#include <memory>

namespace Common::Utils {

// Turns its object toward a target rotation at a set speed on scaled time, never overshooting.
class TransformRotator final : public engine::scene::Component {
public:
    TransformRotator() = default;
    explicit TransformRotator(float speed) : _speed(speed) {}

    // Stores the world-space target and starts turning.
    void SetRotation(const glm::quat& newRotation) {
        _newRotation = newRotation;
        _isRotate = true;
    }
    // Degrees per second.
    void SetSpeed(float speed) { _speed = speed; }
    // Stops where it is.
    void EndRotation() { _isRotate = false; }
    [[nodiscard]] bool IsRotate() const { return _isRotate; }

    void Update() override;
    // One turn step of dt seconds.
    void Step(float dt);

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<TransformRotator>(*this);
    }

private:
    float _speed = 0;
    bool _isRotate = false;
    glm::quat _newRotation{1.0F, 0.0F, 0.0F, 0.0F};
};

} // namespace Common::Utils
