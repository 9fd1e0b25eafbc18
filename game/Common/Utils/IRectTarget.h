#pragma once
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

} // namespace Common::Utils
