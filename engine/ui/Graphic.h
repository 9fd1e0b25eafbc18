#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine::ui {

// Something drawn in the rectangle of its object: a colour and whether a pointer hits it.
class Graphic : public scene::Component {
public:
    // Red, green, blue, alpha in 0..1.
    glm::vec4 Color{1, 1, 1, 1};
    bool RaycastTarget = true;

    void SetAlpha(float alpha) { Color.a = alpha; }
    [[nodiscard]] float GetAlpha() const { return Color.a; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;
};

} // namespace engine::ui
