#include "Common/FlightItems/UIFlightItem.h"

#include "Common/Utils/Helper.h"

#include "engine/scene/SceneObject.h"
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
    if (!_rectTransform) _rectTransform = engine::scene::Handle<engine::ui::RectTransform>(GetObject().GetComponent<engine::ui::RectTransform>());
    return _rectTransform.Get();
}

void UIFlightItem::SetScreenPosition(const glm::vec3& screenPoint) {
    if (auto* rect = RectTransform()) {
        rect->SetPosition(glm::vec2(screenPoint));
    } else {
        GetTransform().SetPosition(screenPoint);
    }
}

glm::vec3 UIFlightItem::GetScreenPosition() {
    if (auto* rect = RectTransform()) return glm::vec3(rect->GetPosition(), 0);
    return GetTransform().GetPosition();
}

} // namespace Common::FlightItems
