/*
 * Shows a current and maximum value as a fill amount and offers hooks for derived bars. SetValue
 * updates the image first and then calls OnValueUpdated; the base class leaves the text alone, so
 * a caller or a derived bar sets it through UpdateText.
 */
#include "Core/UI/HealthBars/ProgressBarUI.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Core::UI::HealthBars {

void ProgressBarUI::Setup(engine::ui::Image* fillImage, engine::ui::Text* text) {
    FillImage = engine::scene::Handle<engine::ui::Image>(fillImage);
    _text = engine::scene::Handle<engine::ui::Text>(text);
}

// Virtual, so a derived bar can change how the computed fill is shown without repeating the
// clamping in SetValue.
void ProgressBarUI::UpdateFillImage(float value) {
    if (auto* image = FillImage.Get()) image->SetFillAmount(value);
}

void ProgressBarUI::SetValue(float current, float max) {
    // An empty maximum (a unit of 0 HP, a level with no requirement) is an empty bar, never NaN.
    const float fill = max > 0 ? std::clamp(current / max, 0.0F, 1.0F) : 0.0F;
    UpdateFillImage(fill);
    // The hook gets the raw values, not the clamped fill: 120 of 100 fills the bar to 1 but still
    // reports 120.
    OnValueUpdated(current, max);
}

void ProgressBarUI::UpdateText(const std::string& text) {
    if (auto* label = _text.Get()) label->SetText(text);
}

void ProgressBarUI::Show() { GetObject().SetActive(true); }

void ProgressBarUI::Hide() {
    GetObject().SetActive(false);
    // Called after the object has been switched off.
    OnHide();
}

void ProgressBarUI::SetFillColor(const glm::vec4& color) {
    if (auto* image = FillImage.Get()) image->Color = color;
}

} // namespace Core::UI::HealthBars
