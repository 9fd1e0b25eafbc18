#include "Common/Utils/SafeArea.h"

namespace Common::Utils {

void SafeArea::Awake() {
    const auto& screen = engine::scene::ScreenInfo::Current();
    if (screen.Width <= 0 || screen.Height <= 0) return;
    _safeArea = screen.SafeArea;
    const glm::vec2 size(static_cast<float>(screen.Width), static_cast<float>(screen.Height));
    _minAnchor = glm::vec2(_safeArea.X, _safeArea.Y) / size;
    _maxAnchor = glm::vec2(_safeArea.X + _safeArea.Width, _safeArea.Y + _safeArea.Height) / size;
    _rectTransform->SetAnchors(_minAnchor, _maxAnchor);
}

} // namespace Common::Utils
