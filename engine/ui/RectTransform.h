#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine::ui {

// An axis-aligned rectangle in screen pixels, origin at the bottom left.
struct Rect {
    glm::vec2 Min{0};
    glm::vec2 Size{0};

    [[nodiscard]] glm::vec2 Max() const { return Min + Size; }
    [[nodiscard]] glm::vec2 Center() const { return Min + Size * 0.5F; }
    // Edges included.
    [[nodiscard]] bool Contains(const glm::vec2& point) const {
        return point.x >= Min.x && point.y >= Min.y && point.x <= Min.x + Size.x && point.y <= Min.y + Size.y;
    }
};

// Where an interface element sits inside its parent's rectangle: the anchors mark fractions of the
// parent, the size delta widens the anchored box, the pivot is the point the anchored position
// places (and the point local scale grows from). Geometry is computed from the parent chain up to
// the nearest root Canvas on every call; the object's Transform gives only its local scale here.
// An object without a RectTransform inside a canvas takes its parent's rectangle.
class RectTransform final : public scene::Component {
public:
    glm::vec2 AnchorMin{0.5F, 0.5F};
    glm::vec2 AnchorMax{0.5F, 0.5F};
    glm::vec2 Pivot{0.5F, 0.5F};
    glm::vec2 SizeDelta{100, 100};
    glm::vec2 AnchoredPosition{0, 0};

    // Anchors and pivot at one point of the parent (e.g. {0, 1} for the top left).
    void SetAnchor(const glm::vec2& anchorAndPivot);
    // Fills the parent, inset by nothing.
    void Stretch();

    // Size in canvas units (before any scale).
    [[nodiscard]] glm::vec2 GetSize() const;
    // The rectangle on screen, every scale of the chain applied; a zero rectangle outside a canvas.
    [[nodiscard]] Rect GetWorldRect() const;
    // The pivot's screen point.
    [[nodiscard]] glm::vec2 GetPosition() const;
    // Moves the anchored position so that the pivot lands on the screen point.
    void SetPosition(const glm::vec2& screenPoint);

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override {
        return std::make_unique<RectTransform>(*this);
    }
};

// Where an object stands in screen pixels: an interface element by its rectangle, anything else by
// its transform; and the same to move it.
glm::vec3 ScreenPositionOf(const scene::Transform& transform);
void SetScreenPosition(scene::Transform& transform, const glm::vec3& position);

} // namespace engine::ui
