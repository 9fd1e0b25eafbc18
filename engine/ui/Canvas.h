#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine::ui {

enum class CanvasScaleMode {
    ConstantPixelSize, // ScaleFactor as given
    ScaleWithScreenSize, // ReferenceResolution fitted to the screen by MatchWidthOrHeight
};

// The root of an interface tree drawn over the screen (its object's rectangle is the whole screen),
// or, on an object inside another canvas, a nested canvas that may sort on its own.
class Canvas final : public scene::Component {
public:
    CanvasScaleMode ScaleMode = CanvasScaleMode::ScaleWithScreenSize;
    float ScaleFactor = 1;
    glm::vec2 ReferenceResolution{720, 1280};
    // 0 fits the width, 1 the height, in between blends them.
    float MatchWidthOrHeight = 0.5F;
    // Higher draws on top (and is hit first).
    int SortingOrder = 0;
    // A nested canvas sorts by its own order only with this set; otherwise by its root's.
    bool OverrideSorting = false;
    // A root canvas drawn after every other one whatever their sorting orders (a cover such as
    // the loading screen); hit tests still follow the sorting order.
    bool DrawOverEverything = false;

    // Canvas units to screen pixels for the current screen.
    [[nodiscard]] float GetScale() const;
    // The sorting order that applies to elements under this canvas.
    [[nodiscard]] int GetEffectiveSortingOrder() const;
    [[nodiscard]] bool IsRootCanvas() const;
    // The nearest canvas that is a root, this one included.
    [[nodiscard]] const Canvas& GetRootCanvas() const;

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override { return std::make_unique<Canvas>(*this); }
};

} // namespace engine::ui
