#pragma once
#include "Common/Utils/IRectTarget.h"

#include "engine/scene/Handle.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec2.hpp>

namespace Common::Utils {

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
