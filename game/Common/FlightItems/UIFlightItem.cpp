/*
 * Moves and dresses one flying icon, and registers the two templates it is built from. A builder
 * creates the image and the label and hands their pointers to the component, which keeps them as
 * handles and checks each for null before use. Positions go through the icon's own rectangle when
 * it has one and through the plain transform otherwise, for reading and writing alike.
 */
#include "Common/FlightItems/UIFlightItem.h"

#include "Common/Utils/Helper.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Common::FlightItems {

UIFlightItem::UIFlightItem(engine::ui::Image* icon, engine::ui::Text* text) : _icon(icon), _text(text) {}

void UIFlightItem::SetIcon(const std::string& sprite) {
    if (auto* icon = _icon.Get()) icon->SpriteName = sprite;
}

void UIFlightItem::SetText(const std::string& text) {
    auto* label = _text.Get();
    if (label == nullptr) return;
    if (text.empty()) {
        Utils::Helper::SafeSetActive(&label->GetObject(), false);
        return;
    }
    label->SetText(text);
}

engine::ui::RectTransform* UIFlightItem::RectTransform() {
    // Without a rectangle the handle stays empty, so the lookup runs again at the next call.
    if (!_rectTransform) _rectTransform = engine::scene::Handle<engine::ui::RectTransform>(GetObject().GetComponent<engine::ui::RectTransform>());
    return _rectTransform.Get();
}

void UIFlightItem::SetScreenPosition(const glm::vec3& screenPoint) {
    if (auto* rect = RectTransform()) {
        // The z of the point is dropped here; GetScreenPosition gives 0 for it.
        rect->SetPosition(glm::vec2(screenPoint));
    } else {
        GetTransform().SetPosition(screenPoint);
    }
}

glm::vec3 UIFlightItem::GetScreenPosition() {
    if (auto* rect = RectTransform()) return glm::vec3(rect->GetPosition(), 0);
    return GetTransform().GetPosition();
}

void RegisterFlightItemTemplates(engine::scene::TemplateRegistry& templates) {
    const auto build = [](glm::vec2 iconSize, float fontSize) {
        // The sizes are captured by value because the builder runs after this lambda has returned.
        return [iconSize, fontSize](engine::scene::SceneObject& root) {
            auto& rect = root.AddComponent<engine::ui::RectTransform>();
            rect.SizeDelta = iconSize;
            auto& image = root.AddComponent<engine::ui::Image>();
            auto& label = root.CreateChild("Text");
            auto& labelRect = label.AddComponent<engine::ui::RectTransform>();
            // For the 72 by 72 icon with font size 28 the label is 216 by 39.2, offset by -54 in
            // y.
            labelRect.SizeDelta = {iconSize.x * 3, fontSize * 1.4F};
            labelRect.AnchoredPosition = {0, -iconSize.y * 0.75F};
            auto& text = label.AddComponent<engine::ui::Text>();
            text.FontSize = fontSize;
            root.AddComponent<UIFlightItem>(&image, &text);
        };
    };
    templates.Register("UIFlightItem", build({72, 72}, 28));
    templates.Register("UIStatItem", build({56, 56}, 32));
}

} // namespace Common::FlightItems
