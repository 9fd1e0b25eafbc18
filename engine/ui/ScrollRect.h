#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

#include <memory>

namespace engine::ui {

// A viewport (its own rectangle) over a larger content rectangle. The normalised position runs
// 0..1 on each axis: x 0 shows the left edge, y 1 the top (content pinned at its top left).
class ScrollRect final : public scene::Component {
public:
    bool Horizontal = false;
    bool Vertical = true;
    // The content moved by scrolling; not copied with a template (set it on each instance).
    scene::Handle<RectTransform> Content;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& other)
        : scene::Component(other), Horizontal(other.Horizontal), Vertical(other.Vertical),
          _normalized(other._normalized) {}
    ScrollRect& operator=(const ScrollRect&) = delete;

    [[nodiscard]] glm::vec2 GetNormalizedPosition() const { return _normalized; }
    // Clamped to 0..1; moves the content when there is one.
    void SetNormalizedPosition(const glm::vec2& position);
    [[nodiscard]] float GetVerticalNormalizedPosition() const { return _normalized.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({_normalized.x, y}); }
    [[nodiscard]] float GetHorizontalNormalizedPosition() const { return _normalized.x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, _normalized.y}); }

    [[nodiscard]] std::unique_ptr<scene::Component> Clone() const override {
        return std::make_unique<ScrollRect>(*this);
    }

private:
    glm::vec2 _normalized{0, 1};
};

} // namespace engine::ui
