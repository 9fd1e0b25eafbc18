#pragma once
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

#include <glm/glm.hpp>

#include <random>
#include <vector>

namespace engine::tween {

struct ShakeSettings {
    float Duration = 1;
    // Largest offset on each axis (give z = 0 to shake in the screen plane).
    glm::vec3 Strength{1, 1, 0};
    // Direction changes per second.
    int Vibrato = 10;
    // Degrees a new direction may turn away from the reverse of the last one.
    float Randomness = 90;
    // The offsets shrink to nothing by the end.
    bool FadeOut = true;
};

// Jolts a transform's world position around the position it had when the shake started and ends
// back on it. Linear by default: the offsets themselves carry the shape.
class ShakeTween final : public Tween {
public:
    ShakeTween(scene::Transform& target, const ShakeSettings& settings, std::mt19937& random);

protected:
    void Setup() override;
    void Render(float eased, int incrementalLoops, int loopIndex) override;

private:
    scene::Transform* _target;
    // Offset reached at the end of each segment; the last one is zero.
    std::vector<glm::vec3> _offsets;
    glm::vec3 _origin{0};
};

} // namespace engine::tween
