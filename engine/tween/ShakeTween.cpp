/*
 * Works out every jolt offset in the constructor, then only interpolates between neighbouring ones
 * while playing. Setup records the resting position when the delay is over and Render adds the
 * current offset to it, so random numbers are drawn only at creation and a restart replays the
 * same shake.
 */
#include "engine/tween/ShakeTween.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine::tween {

ShakeTween::ShakeTween(scene::Transform& target, const ShakeSettings& settings, std::mt19937& random)
    : Tween(settings.Duration), _target(&target) {
    SetEase(Ease::Linear);
    SetLink(target);
    // At least two segments, one out and one back: Vibrato 10 over 0.5 s gives 5, while 0.1 s
    // gives 1 and is raised to 2.
    const int segments = std::max(2, static_cast<int>(std::lround(static_cast<float>(settings.Vibrato) * settings.Duration)));
    std::uniform_real_distribution<float> unit(-1.0F, 1.0F);
    const float spread = glm::radians(std::clamp(settings.Randomness, 0.0F, 180.0F));
    float angle = unit(random) * glm::pi<float>();
    _offsets.reserve(static_cast<size_t>(segments));
    for (int i = 0; i < segments - 1; ++i) {
        const float fade = settings.FadeOut ? 1.0F - static_cast<float>(i) / static_cast<float>(segments) : 1.0F;
        const float tilt = unit(random) * spread / glm::pi<float>();
        const glm::vec3 direction = glm::normalize(glm::vec3(std::cos(angle), std::sin(angle), tilt));
        _offsets.push_back(direction * settings.Strength * fade);
        // The next jolt goes roughly the other way.
        angle += glm::pi<float>() + unit(random) * spread;
    }
    _offsets.emplace_back(0.0F);
}

void ShakeTween::Setup() { _origin = _target->GetPosition(); }

void ShakeTween::Render(float eased, int /*incrementalLoops*/, int /*loopIndex*/) {
    const float scaled = std::clamp(eased, 0.0F, 1.0F) * static_cast<float>(_offsets.size());
    // With 5 offsets, eased 0.5 gives scaled 2.5: index 2, halfway from offset 1 to offset 2. The
    // min keeps eased 1 inside the list.
    const auto index = std::min(static_cast<size_t>(scaled), _offsets.size() - 1);
    const float within = std::clamp(scaled - static_cast<float>(index), 0.0F, 1.0F);
    const glm::vec3 from = index == 0 ? glm::vec3(0.0F) : _offsets[index - 1];
    const glm::vec3 offset = eased >= 1.0F ? _offsets.back() : from + (_offsets[index] - from) * within;
    _target->SetPosition(_origin + offset);
}

} // namespace engine::tween
