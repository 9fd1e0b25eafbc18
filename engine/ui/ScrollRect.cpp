#include "engine/ui/ScrollRect.h"

#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace engine::ui {

void ScrollRect::SetNormalizedPosition(const glm::vec2& position) {
    _normalized = glm::clamp(position, glm::vec2(0), glm::vec2(1));
    RectTransform* content = Content.Get();
    if (content == nullptr || !HasObject()) return;
    const auto* viewport = GetObject().GetComponent<RectTransform>();
    const glm::vec2 viewSize = viewport != nullptr ? viewport->GetSize() : glm::vec2(0);
    const glm::vec2 overflow = glm::max(content->GetSize() - viewSize, glm::vec2(0));
    // Content pinned at the top left: scrolling down moves it up, scrolling right moves it left.
    if (Horizontal) content->AnchoredPosition.x = -_normalized.x * overflow.x;
    if (Vertical) content->AnchoredPosition.y = (1 - _normalized.y) * overflow.y;
}

} // namespace engine::ui
