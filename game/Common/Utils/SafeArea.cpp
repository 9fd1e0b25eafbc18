/*
 * Awake turns the screen's safe area from pixels into fractions of the screen and sets them as the
 * anchors of the external rectangle, or else of the object's own.
 */
#include "Common/Utils/SafeArea.h"

#include "Common/Utils/Helper.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Common::Utils {

void SafeArea::Awake() {
    // Declared outside the branch because target may point into it until SetAnchors is called.
    std::optional<RectTransformTarget> own;
    IRectTarget* target = _external;
    if (target == nullptr) {
        auto* rect = GetObject().GetComponent<engine::ui::RectTransform>();
        if (rect == nullptr) {
            engine::core::Log::Error("SafeArea needs a RectTransform. Path = " + Helper::GetPathInScene(GetObject()));
            return;
        }
        target = &own.emplace(*rect);
    }
    const auto& screen = engine::scene::ScreenInfo::Current();
    if (screen.Width <= 0 || screen.Height <= 0) return;
    _safeArea = screen.SafeArea;
    const glm::vec2 size(static_cast<float>(screen.Width), static_cast<float>(screen.Height));
    // On a 1000x2000 screen, an area at Y 100 with height 1800 gives vertical anchors 0.05 and
    // 0.95.
    _minAnchor = glm::vec2(_safeArea.X, _safeArea.Y) / size;
    _maxAnchor = glm::vec2(_safeArea.X + _safeArea.Width, _safeArea.Y + _safeArea.Height) / size;
    target->SetAnchors(_minAnchor, _maxAnchor);
}

std::unique_ptr<engine::scene::Component> SafeArea::Clone() const {
    if (_external != nullptr) return nullptr;
    return std::make_unique<SafeArea>(*this);
}

} // namespace Common::Utils
