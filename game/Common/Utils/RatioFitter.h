#pragma once
#include "Common/Utils/RectTransformTarget.h"

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>

namespace Common::Utils {

// Stretches a rectangle by how much wider (or narrower) the screen is than the design screen,
// every frame, from the size it had when it started.
class AspectRatioScaler final : public engine::scene::Component {
public:
    // Width and height of the design screen.
    glm::vec2 ReferenceResolution{1080.0F, 1920.0F};

    // Sizes the RectTransform of its own object (looked up when it starts).
    AspectRatioScaler(bool isScaleWidth, bool isScaleHeight)
        : _isScaleWidth(isScaleWidth), _isScaleHeight(isScaleHeight) {}
    // Sizes another rectangle, which must outlive the fitter; such a fitter can't be copied from a
    // template.
    AspectRatioScaler(IRectTarget& rectTransform, bool isScaleWidth, bool isScaleHeight)
        : _external(&rectTransform), _isScaleWidth(isScaleWidth), _isScaleHeight(isScaleHeight) {}

    void Start() override;
    void Update() override;

    [[nodiscard]] const glm::vec2& StartSize() const { return _startSize; }

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override;

private:
    [[nodiscard]] IRectTarget* Target();

    IRectTarget* _external = nullptr;
    std::optional<RectTransformTarget> _own;
    bool _isScaleWidth;
    bool _isScaleHeight;
    bool _started = false;
    glm::vec2 _startSize{0.0F};
};

} // namespace Common::Utils
