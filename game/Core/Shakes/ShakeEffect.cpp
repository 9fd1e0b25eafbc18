/*
 * Plays a position shake and a two-step scale swell on one object, both sized by a single
 * intensity. The first shake records the rest pose, and each later one stops the running tweens
 * and returns to that pose before it starts new ones.
 */
#include "Core/Shakes/ShakeEffect.h"

#include "Common/Ecs/EcsFactory.h"

#include "engine/scene/Transform.h"

#include <algorithm>

namespace Core::Shakes {

// The rest pose, its flag and the tween handles are left at their defaults, so the copy never
// kills the source's tweens.
ShakeEffect::ShakeEffect(const ShakeEffect& other)
    : Common::Ecs::AEcsComponent(other), ShakeDuration(other.ShakeDuration), ShakeStrength(other.ShakeStrength),
      ShakeVibrato(other.ShakeVibrato), ShakeRandomness(other.ShakeRandomness), ScaleDuration(other.ScaleDuration),
      ScaleStrength(other.ScaleStrength), ScaleEase(other.ScaleEase), _tweens(other._tweens) {}

void ShakeEffect::InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) {
    Common::Ecs::EcsFactory::GetOrCreate<ShakeEffectComponent>(entity, world).Value = engine::scene::Handle(this);
}

void ShakeEffect::Shake(float intensity) {
    engine::scene::Transform& transform = GetTransform();
    if (!_wasInit) {
        _originalPosition = transform.GetPosition();
        _originalScale = transform.GetLocalScale();
        _wasInit = true;
    }
    // Both old tweens must stop before the pose is reset, or they would go on writing over it.
    _scaleTween.Kill();
    _shakeTween.Kill();
    const float k = std::clamp(intensity, 0.0F, 1.0F);
    transform.SetPosition(_originalPosition);
    transform.SetLocalScale(_originalScale);

    engine::tween::ShakeSettings shake;
    shake.Duration = k * ShakeDuration;
    shake.Strength = glm::vec3(k * ShakeStrength, k * ShakeStrength, 0.0F);
    shake.Vibrato = ShakeVibrato;
    shake.Randomness = ShakeRandomness;
    shake.FadeOut = true;
    _shakeTween = _tweens->ShakePosition(transform, shake);
    _shakeTween.OnComplete([this] { GetTransform().SetPosition(_originalPosition); });

    const float scaleTime = k * ScaleDuration;
    // With the default settings, a rest scale of 1 and k = 0.3, the scale goes to 1 + (1.2 - 1) *
    // 0.3 = 1.06 in 0.06 seconds.
    _scaleTween = _tweens->Scale(transform, _originalScale + (ScaleStrength - _originalScale) * k, scaleTime);
    // The way back replaces the finished tween in the same handle, so the next shake can kill it
    // too.
    _scaleTween.SetEase(ScaleEase).OnComplete([this, scaleTime] {
        _scaleTween = _tweens->Scale(GetTransform(), _originalScale, scaleTime);
    });
}

} // namespace Core::Shakes
