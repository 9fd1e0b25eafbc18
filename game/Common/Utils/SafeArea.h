#pragma once
#include "Common/Utils/RectTransformTarget.h"

#include "engine/scene/Component.h"
#include "engine/scene/ScreenInfo.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>

namespace Common::Utils {

// Anchors a rectangle to the screen's safe area once, when its object is made; a later change of
// orientation or resolution is not followed.
class SafeArea final : public engine::scene::Component {
public:
    // Anchors the RectTransform of its own object, which must be there before this is added.
    SafeArea() = default;
    // Anchors another rectangle, which must outlive the fitter; such a fitter can't be copied from
    // a template.
    explicit SafeArea(IRectTarget& rectTransform) : _external(&rectTransform) {}

    void Awake() override;

    [[nodiscard]] const glm::vec2& MinAnchor() const { return _minAnchor; }
    [[nodiscard]] const glm::vec2& MaxAnchor() const { return _maxAnchor; }

    [[nodiscard]] std::unique_ptr<engine::scene::Component> Clone() const override;

private:
    IRectTarget* _external = nullptr;
    engine::scene::ScreenInfo::Rect _safeArea;
    glm::vec2 _minAnchor{0.0F};
    glm::vec2 _maxAnchor{1.0F};
};

} // namespace Common::Utils
