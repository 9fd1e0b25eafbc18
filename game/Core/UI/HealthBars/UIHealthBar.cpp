/*
 * Draws a unit's health, its shield and a band that trails behind losses. Initialize must run once
 * before the first UpdateValues; each update then keeps the former values as the band's start and
 * redraws. Update, called per frame, lowers the band until it reaches the shield fill.
 */
#include "Core/UI/HealthBars/UIHealthBar.h"

#include "Common/Utils/Helper.h"

#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Core::UI::HealthBars {
namespace {

using engine::scene::Handle;

// A unit with no maximum (0 HP) shows an empty bar instead of NaN.
float Part(float value, float max) { return max > 0 ? value / max : 0.0F; }

void SetFill(const Handle<engine::ui::Image>& image, float value) {
    if (auto* fill = image.Get()) fill->SetFillAmount(value);
}

} // namespace

void UIHealthBar::Setup(float damageEffectFullFillTime, engine::ui::Image* healthFill, engine::ui::Image* shieldFill,
                        engine::ui::Image* damageEffect, engine::ui::Text* healthText,
                        FollowToPointTransform* followToPointTransform) {
    // Must be above 0, because Initialize divides by it.
    _damageEffectFullFillTime = damageEffectFullFillTime;
    _healthFill = Handle<engine::ui::Image>(healthFill);
    _shieldFill = Handle<engine::ui::Image>(shieldFill);
    _damageEffect = Handle<engine::ui::Image>(damageEffect);
    _healthText = Handle<engine::ui::Text>(healthText);
    _followToPointTransform = Handle<FollowToPointTransform>(followToPointTransform);
}

void UIHealthBar::Initialize(float maxHealth) {
    // All three start equal, so a fresh bar is full and has no band to trail.
    _maxHp = _currentHp = _previousHp = maxHealth;
    _shield = _previousShield = 0;
    WasInit = true;
    _damageEffectSpeed = 1.0F / _damageEffectFullFillTime;
    UpdateHealthBar();
}

void UIHealthBar::UpdateValues(float currentHp, float maxHp, float shield) {
    // The old values have to be saved before they are overwritten below, as they are where the
    // band starts.
    _previousHp = _currentHp;
    _previousShield = _shield;
    _maxHp = maxHp;
    // The test also keeps std::clamp from getting an upper bound below its lower one, which is
    // undefined.
    _currentHp = maxHp > 0 ? std::clamp(currentHp, 0.0F, maxHp) : 0.0F;
    _shield = shield;
    UpdateHealthBar();
}

void UIHealthBar::UpdateHealthBar() {
    SetFill(_healthFill, Part(_currentHp, _maxHp));
    // The shield extends the health instead of having its own scale: 50 health and 20 shield of
    // 100 fill to 0.7, while 90 and 30 are cut from 1.2 to 1.
    SetFill(_shieldFill, std::min(Part(_currentHp + _shield, _maxHp), 1.0F));
    // Halves go to the even neighbour: 2.5 reads 2, 3.5 reads 4.
    if (auto* text = _healthText.Get()) text->SetText(std::to_string(static_cast<long long>(std::nearbyint(_currentHp))));
    // Puts the band back at the values of the refresh before, even if it was still falling.
    SetFill(_damageEffect, std::min(Part(_previousHp + _previousShield, _maxHp), 1.0F));
}

void UIHealthBar::Show() { Common::Utils::Helper::SafeSetActive(&GetObject(), true); }

void UIHealthBar::Hide() { Common::Utils::Helper::SafeSetActive(&GetObject(), false); }

void UIHealthBar::Update() {
    auto* band = _damageEffect.Get();
    const auto* shield = _shieldFill.Get();
    if (band == nullptr || shield == nullptr) return;
    // The shield fill marks health plus shield, so the band stops there and not at the health
    // alone. After a heal from 50 to 80 of 100 the band sits at 0.5, below 0.8, and does not move.
    if (band->FillAmount > shield->FillAmount) {
        band->SetFillAmount(band->FillAmount - _damageEffectSpeed * engine::core::Time::DeltaTime());
    }
}

} // namespace Core::UI::HealthBars
