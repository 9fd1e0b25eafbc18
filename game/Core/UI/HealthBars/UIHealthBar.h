#pragma once
#include "Core/UI/HealthBars/FollowToPointTransform.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Core::UI::HealthBars {

// A unit's overhead bar: hit points, the shield on top of them, a trailing band that drains after a
// hit on game time, and the hit points as a number.
class UIHealthBar final : public engine::scene::Component {
public:
    // False until Initialize; never reset.
    bool WasInit = false;

    // Any part may be absent.
    void Setup(float damageEffectFullFillTime, engine::ui::Image* healthFill, engine::ui::Image* shieldFill,
               engine::ui::Image* damageEffect, engine::ui::Text* healthText,
               FollowToPointTransform* followToPointTransform);

    void Initialize(float maxHealth);
    // Shows the last values; a maximum of 0 or less shows empty fills and 0.
    void UpdateHealthBar();
    // Keeps the values shown so far as the band's start; currentHp is clamped to [0, maxHp].
    void UpdateValues(float currentHp, float maxHp, float shield);
    void Show();
    void Hide();

    // The band drains while it stands above the hit points and shield.
    void Update() override;

    [[nodiscard]] FollowToPointTransform* GetFollowToPointTransform() const { return _followToPointTransform.Get(); }
    [[nodiscard]] float MaxHp() const { return _maxHp; }
    [[nodiscard]] float CurrentHp() const { return _currentHp; }
    [[nodiscard]] float ShieldValue() const { return _shield; }

private:
    float _damageEffectFullFillTime = 0.3F;
    engine::scene::Handle<engine::ui::Image> _healthFill;
    engine::scene::Handle<engine::ui::Image> _shieldFill;
    engine::scene::Handle<engine::ui::Image> _damageEffect;
    engine::scene::Handle<engine::ui::Text> _healthText;
    engine::scene::Handle<FollowToPointTransform> _followToPointTransform;
    float _maxHp = 0;
    float _currentHp = 0;
    float _shield = 0;
    float _previousHp = 0;
    float _previousShield = 0;
    float _damageEffectSpeed = 0;
};

} // namespace Core::UI::HealthBars
