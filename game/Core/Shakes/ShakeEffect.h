#pragma once
#include "Common/Ecs/AEcsComponent.h"

#include "engine/scene/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenManager.h"

#include <glm/vec3.hpp>

#include <memory>

namespace Core::Shakes {

// Jolts its object's position and briefly swells its scale. Every shake starts from the rest pose
// recorded at the first one, so shakes in a row never drift the object.
class ShakeEffect final : public Common::Ecs::AEcsComponent {
public:
    explicit ShakeEffect(engine::tween::TweenManager& tweens) : _tweens(&tweens) {}
    // A template's copy takes the settings; it records its own rest pose and runs its own tweens.
    ShakeEffect(const ShakeEffect& other);
    ShakeEffect& operator=(const ShakeEffect&) = delete;

    void InitEcs(engine::ecs::World& world, engine::ecs::Entity entity) override;
    // Strength 0..1 (clamped) scales the lengths and sizes of both moves.
    void Shake(float intensity);

    [[nodiscard]] bool IsShaking() const { return _shakeTween.IsActive() || _scaleTween.IsActive(); }
    [[nodiscard]] const glm::vec3& OriginalPosition() const { return _originalPosition; }
    [[nodiscard]] const glm::vec3& OriginalScale() const { return _originalScale; }

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override {
        return std::make_unique<ShakeEffect>(*this);
    }

    // Seconds and size of the position shake at strength 1.
    float ShakeDuration = 0.5F;
    float ShakeStrength = 0.5F;
    int ShakeVibrato = 10;
    // Degrees.
    float ShakeRandomness = 90;
    // Seconds of each scale move at strength 1, and the local scale reached then.
    float ScaleDuration = 0.2F;
    glm::vec3 ScaleStrength{1.2F, 1.2F, 1.2F};
    engine::tween::Ease ScaleEase = engine::tween::Ease::OutBack;

private:

    engine::tween::TweenManager* _tweens;
    glm::vec3 _originalPosition{0.0F};
    glm::vec3 _originalScale{1.0F};
    bool _wasInit = false;
    engine::tween::TweenHandle _scaleTween;
    engine::tween::TweenHandle _shakeTween;
};

// Binds a shake component to its entity; empty once the component is gone.
struct ShakeEffectComponent {
    engine::scene::Handle<ShakeEffect> Value;
};

} // namespace Core::Shakes
