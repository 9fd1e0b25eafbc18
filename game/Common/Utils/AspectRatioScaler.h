#pragma once
#include "Common/Utils/IRectTarget.h"

#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace Common::Utils {

// Stretches a rectangle by how much wider (or narrower) the screen is than the design screen.
class AspectRatioScaler final : public engine::scene::Component {
public:
    // Width and height of the design screen.
    glm::vec2 ReferenceResolution{1080.0F, 1920.0F};

    AspectRatioScaler(IRectTarget& rectTransform, bool isScaleWidth, bool isScaleHeight)
        : _rectTransform(&rectTransform), _isScaleWidth(isScaleWidth), _isScaleHeight(isScaleHeight) {}

    void Start() override { _startSize = _rectTransform->GetSize(); }
    void Update() override;

private:
    IRectTarget* _rectTransform;
    bool _isScaleWidth;
    bool _isScaleHeight;
    glm::vec2 _startSize{0.0F};
};

} // namespace Common::Utils
