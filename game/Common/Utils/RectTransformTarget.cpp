/*
 * Forwards size and anchor calls to a rect transform, looking its handle up afresh on each call.
 */
#include "Common/Utils/RectTransformTarget.h"

namespace Common::Utils {

glm::vec2 RectTransformTarget::GetSize() const {
    const auto* rect = _rect.Get();
    return rect != nullptr ? rect->GetSize() : glm::vec2(0.0F);
}

void RectTransformTarget::SetSize(const glm::vec2& size) {
    // Going from width 100 to 150 adds 50 to SizeDelta.x.
    if (auto* rect = _rect.Get()) rect->SizeDelta += size - rect->GetSize();
}

void RectTransformTarget::SetAnchors(const glm::vec2& minAnchor, const glm::vec2& maxAnchor) {
    if (auto* rect = _rect.Get()) {
        rect->AnchorMin = minAnchor;
        rect->AnchorMax = maxAnchor;
    }
}

} // namespace Common::Utils
