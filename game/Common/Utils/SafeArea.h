#pragma once
#include "Common/Utils/IRectTarget.h"

#include "engine/scene/Component.h"
#include "engine/scene/ScreenInfo.h"

#include <glm/vec2.hpp>

namespace Common::Utils {

// Anchors a rectangle to the screen's safe area once, when its object is made; a later change of
// orientation or resolution is not followed.
class SafeArea final : public engine::scene::Component {
public:
    explicit SafeArea(IRectTarget& rectTransform) : _rectTransform(&rectTransform) {}

    void Awake() override;

    [[nodiscard]] const glm::vec2& MinAnchor() const { return _minAnchor; }
    [[nodiscard]] const glm::vec2& MaxAnchor() const { return _maxAnchor; }

private:
    IRectTarget* _rectTransform;
    engine::scene::ScreenInfo::Rect _safeArea;
    glm::vec2 _minAnchor{0.0F};
    glm::vec2 _maxAnchor{1.0F};
};

} // namespace Common::Utils
