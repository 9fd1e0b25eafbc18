#pragma once
#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace Common::Utils {

// The interface rectangle a view fitter sizes or anchors (a rect transform of the canvas).
class IRectTarget {
public:
    virtual ~IRectTarget() = default;
    [[nodiscard]] virtual glm::vec2 GetSize() const = 0;
    virtual void SetSize(const glm::vec2& size) = 0;
    // Normalised anchors of the lower-left and upper-right corners in the parent.
    virtual void SetAnchors(const glm::vec2& minAnchor, const glm::vec2& maxAnchor) = 0;
};

// Lets a view fitter drive an interface rectangle. Sizes are in canvas units: a new size widens
// the size delta by the difference, so it holds whatever the anchors are. Once the rectangle is
// gone the size reads as zero and changes do nothing.
class RectTransformTarget final : public IRectTarget {
public:
    explicit RectTransformTarget(engine::ui::RectTransform& rect) : _rect(rect) {}

    [[nodiscard]] glm::vec2 GetSize() const override;
    void SetSize(const glm::vec2& size) override;
    void SetAnchors(const glm::vec2& minAnchor, const glm::vec2& maxAnchor) override;

    [[nodiscard]] engine::ui::RectTransform* Get() const { return _rect.Get(); }

private:
    engine::scene::Handle<engine::ui::RectTransform> _rect;
};

} // namespace Common::Utils
