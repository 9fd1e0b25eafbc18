/*
 * Works out a canvas's scale on the current screen and its place among the canvases around it.
 * Searches begin at the parent object, so a canvas does not find itself, and one without an object
 * counts as a root.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/ScreenInfo.h"
#include "engine/scene/SceneObject.h"

#include <cmath>

namespace engine::ui {

float Canvas::GetScale() const {
    if (ScaleMode == CanvasScaleMode::ConstantPixelSize || ReferenceResolution.x <= 0 || ReferenceResolution.y <= 0) {
        return ScaleFactor > 0 ? ScaleFactor : 1;
    }
    const auto& screen = scene::ScreenInfo::Current();
    // Blends in log space, so halfway between a wider and a taller fit stays symmetric.
    const float byWidth = std::log2(static_cast<float>(screen.Width) / ReferenceResolution.x);
    // A 1440x1280 screen against 720x1280 gives logs 1 and 0, so a match of 0.5 yields 2^0.5,
    // about 1.41.
    const float byHeight = std::log2(static_cast<float>(screen.Height) / ReferenceResolution.y);
    return std::exp2(byWidth + (byHeight - byWidth) * MatchWidthOrHeight);
}

bool Canvas::IsRootCanvas() const {
    if (!HasObject()) return true;
    const scene::SceneObject* parent = GetObject().GetParent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

const Canvas& Canvas::GetRootCanvas() const {
    const Canvas* root = this;
    for (const scene::SceneObject* o = HasObject() ? GetObject().GetParent() : nullptr; o != nullptr; o = o->GetParent()) {
        if (const auto* canvas = o->GetComponent<Canvas>()) root = canvas;
    }
    return *root;
}

int Canvas::GetEffectiveSortingOrder() const {
    if (OverrideSorting || IsRootCanvas()) return SortingOrder;
    const scene::SceneObject* parent = GetObject().GetParent();
    // Both pointers are non-null because IsRootCanvas returned false; the recursion ends at an
    // overriding or root canvas.
    return parent->GetComponentInParent<Canvas>(true)->GetEffectiveSortingOrder();
}

} // namespace engine::ui
