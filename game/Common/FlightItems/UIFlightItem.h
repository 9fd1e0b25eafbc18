#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine::ui {
class Image;
class RectTransform;
class Text;
}
namespace engine::scene {
class TemplateRegistry;
} // namespace engine::ui

namespace Common::FlightItems {

// The view of one flying icon: an image and an optional label, set by the template's builder.
class UIFlightItem final : public engine::scene::Component {
public:
    UIFlightItem() = default;
    UIFlightItem(engine::ui::Image* icon, engine::ui::Text* text);

    void SetIcon(const std::string& sprite);
    // An empty text hides the label's object.
    void SetText(const std::string& text);
    // Its own rectangle, cached on first use; null when the object has none.
    [[nodiscard]] engine::ui::RectTransform* RectTransform();
    // Puts the icon's pivot on a screen point.
    void SetScreenPosition(const glm::vec3& screenPoint);
    [[nodiscard]] glm::vec3 GetScreenPosition();

    [[nodiscard]] engine::ui::Image* Icon() const { return _icon.Get(); }
    [[nodiscard]] engine::ui::Text* Label() const { return _text.Get(); }

private:
    engine::scene::Handle<engine::ui::Image> _icon;
    engine::scene::Handle<engine::ui::Text> _text;
    engine::scene::Handle<engine::ui::RectTransform> _rectTransform;
};

// The flying icon ("UIFlightItem") and the flying stat with its text ("UIStatItem") that the
// flights of both scenes instantiate.
void RegisterFlightItemTemplates(engine::scene::TemplateRegistry& templates);

} // namespace Common::FlightItems
