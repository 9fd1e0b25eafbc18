/*
 * Resizes a rectangle by the screen's aspect ratio over the reference one.
 */
#include "Common/Utils/AspectRatioScaler.h"

#include "engine/scene/ScreenInfo.h"

#include <glm/geometric.hpp>

namespace Common::Utils {

void AspectRatioScaler::Update() {
    const auto& screen = engine::scene::ScreenInfo::Current();
    if (screen.Height <= 0 || ReferenceResolution.y <= 0 || ReferenceResolution.x <= 0) return;
    const float factor = (static_cast<float>(screen.Width) / static_cast<float>(screen.Height)) /
                         (ReferenceResolution.x / ReferenceResolution.y);
    // Scaling starts from the size taken in Start, so the factor does not compound; 1440x1920
    // gives 0.75 / 0.5625, about 1.33.
    glm::vec2 target = _startSize;
    if (_isScaleWidth) target.x *= factor;
    if (_isScaleHeight) target.y *= factor;
    if (glm::distance(_rectTransform->GetSize(), target) >= 0.00001F) _rectTransform->SetSize(target);
}

} // namespace Common::Utils
