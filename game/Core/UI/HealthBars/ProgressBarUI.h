#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <glm/vec4.hpp>

#include <string>

namespace Core::UI::HealthBars {

// A fill bar with an optional text; the stats panel's HP bar and the run-level bar build on it.
class ProgressBarUI : public engine::scene::Component {
public:
    engine::scene::Handle<engine::ui::Image> FillImage;

    // Either may be absent.
    void Setup(engine::ui::Image* fillImage, engine::ui::Text* text);

    virtual void OnHide() {}
    virtual void UpdateFillImage(float value);
    virtual void OnValueUpdated(float /*current*/, float /*max*/) {}

    // Fill = current / max clamped to [0, 1]; a maximum of 0 or less shows an empty bar.
    void SetValue(float current, float max);
    void UpdateText(const std::string& text);
    void Show();
    void Hide();
    void SetFillColor(const glm::vec4& color);

private:
    engine::scene::Handle<engine::ui::Text> _text;
};

} // namespace Core::UI::HealthBars
