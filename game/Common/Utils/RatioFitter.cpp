/*
 * Start records the rectangle's size, and Update multiplies the enabled axes of that size by the
 * screen's aspect ratio relative to the design one. Until Start has found a rectangle, Update does
 * nothing.
 */
#include "Common/Utils/RatioFitter.h"

#include "Common/Utils/Helper.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScreenInfo.h"

#include <glm/geometric.hpp>

namespace Common::Utils {

IRectTarget* AspectRatioScaler::Target() {
    if (_external != nullptr) return _external;
    return _own.has_value() ? &*_own : nullptr;
}

void AspectRatioScaler::Start() {
    if (_external == nullptr) {
        auto* rect = GetObject().GetComponent<engine::ui::RectTransform>();
        if (rect == nullptr) {
            engine::core::Log::Error("AspectRatioScaler needs a RectTransform. Path = " +
                                     Helper::GetPathInScene(GetObject()));
            return;
        }
        _own.emplace(*rect);
    }
    _startSize = Target()->GetSize();
    _started = true;
}

void AspectRatioScaler::Update() {
    IRectTarget* target = Target();
    if (!_started || target == nullptr) return;
    const auto& screen = engine::scene::ScreenInfo::Current();
    if (screen.Height <= 0 || ReferenceResolution.y <= 0 || ReferenceResolution.x <= 0) return;
    // With the default 1080x1920 reference (0.5625), a 1080x2400 screen (0.45) gives 0.8, so a
    // start width of 500 becomes 400.
    const float factor = (static_cast<float>(screen.Width) / static_cast<float>(screen.Height)) /
                         (ReferenceResolution.x / ReferenceResolution.y);
    // Scaling the current size instead would compound the factor each frame.
    glm::vec2 size = _startSize;
    if (_isScaleWidth) size.x *= factor;
    if (_isScaleHeight) size.y *= factor;
    // Skips the write when the size already matches, though an outside resize is overwritten on
    // the next Update.
    if (glm::distance(target->GetSize(), size) >= 0.00001F) target->SetSize(size);
}

// Returns null for an external target; otherwise clears the start state so that Start must run on
// the copy.
std::unique_ptr<engine::scene::Component> AspectRatioScaler::Clone() const {
    if (_external != nullptr) return nullptr;
    // The copy finds the rectangle of its own object when it starts.
    auto copy = std::make_unique<AspectRatioScaler>(*this);
    copy->_own.reset();
    copy->_started = false;
    copy->_startSize = glm::vec2(0.0F);
    return copy;
}

} // namespace Common::Utils
